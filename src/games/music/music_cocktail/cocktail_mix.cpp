/*
 * Draws a round's answer options by laying playing songs and decoys out in a fixed pattern,
 * shuffling the lot, and then searching for where the playing songs ended up. The decoy list is
 * shuffled beforehand, so taking it from the front still gives a random choice.
 */
#include "games/music/music_cocktail/cocktail_mix.h"

#include <algorithm>
#include <utility>

#include "core/save/randomize_global.h"

namespace ostrel::cocktail {

void mixOptions(const std::array<int, kPlaying>& playing, const std::vector<int>& decoys, std::vector<int>& options,
                std::array<int, kPlaying>& correct) {
    // Playing song k, decoy k, ... then the rest of the decoys; the order
    // before the shuffle does not matter to a uniform shuffle.
    size_t decoy = 0;
    // With six options, places 0, 2 and 4 take playing songs and 1, 3 and 5 take decoys. Fewer
    // than five places leave a playing song out; a place with no decoy left gets -1.
    for (size_t i = 0; i < options.size(); ++i) {
        bool playingPlace = i % 2 == 0 && i / 2 < playing.size();
        if (playingPlace)
            options[i] = playing[i / 2];
        else
            options[i] = decoy < decoys.size() ? decoys[decoy++] : -1;
    }
    RandomizeGlobal::shuffleUniformly(options);
    size_t k = 0;
    correct.fill(-1);
    for (size_t i = 0; i < options.size() && k < correct.size(); ++i)
        if (std::find(playing.begin(), playing.end(), options[i]) != playing.end()) correct[k++] = static_cast<int>(i);
}

void decoysFor(const std::array<int, kPlaying>& playing, int songCount, std::vector<int>& out) {
    out.clear();
    for (int s = 0; s < songCount; ++s)
        if (std::find(playing.begin(), playing.end(), s) == playing.end()) out.push_back(s);
    RandomizeGlobal::shuffleUniformly(out);
}

void showHearts(const std::vector<Ref<GameObject>>& hearts, int lives) {
    for (size_t i = 0; i < hearts.size(); ++i)
        if (hearts[i]) hearts[i]->setActive(static_cast<int>(i) < lives);
}

}  // namespace ostrel::cocktail
