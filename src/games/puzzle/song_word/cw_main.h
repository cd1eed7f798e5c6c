// Song word (game 25): a song's title as empty letter slots, one row per
// line, and a grid of shuffled letter tiles (the title's letters and a few
// decoys). Tiles fill the slots in order; a full board is checked. The
// right title unlocks the song, which plays for three seconds, and the next
// level follows; after the last level the game goes home, and the next
// visit plays the last level again. Helps without a dialog: the song (25
// coins) and greying the decoys (15 coins). No lives, no reset.
//
// CW_Main (object "CW_Main") is the play and the flow; CW_Build (object
// "CW_Build") lays out the board; CW_Item is a slot or a tile.
#pragma once
#include <memory>
#include <vector>

#include "games/puzzle/frame/level_flow.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace ostrel {

class CW_Build;
class CW_Item;

class CW_Main : public Behaviour<CW_Main, "CW_Main"> {
public:
    static constexpr int costForSong = 25;
    static constexpr int costForLetters = 15;
    static constexpr float kSnippetSeconds = 3;
    static constexpr float kFadedAlpha = 0.2f;

    puzzle::LevelFlow flow;  // no lives, no pre-game: the level loads at once
    int myProgress = 0;
    std::vector<Ref<CW_Item>> theChas, theLetters;  // slots in answer order; tiles
    std::string theCorrect;
    int chaCount = 0;  // slots filled
    bool canTap = false;
    bool songUnlocked = false;
    bool lettersRemoved = false;

    // Scene-set.
    Ref<CW_Build> build;
    Ref<GameObject> btnUnlockSong, btnRemove, signLock;
    Ref<ui::Text> priceSong, priceLetters, lvlText;
    Ref<audio::AudioSource> sound;
    std::vector<std::shared_ptr<audio::Clip>> clips;  // 0 a letter moves, 1 right title, 2 wrong title

    void start() override;

    void PrepareLevel(int level);
    void CompletePreload(std::vector<Ref<CW_Item>> tChas, std::vector<Ref<CW_Item>> tLetters, std::string tCorrect);
    void ClickOnLetterItem(CW_Item& tile);
    void ClickOnNameItem(CW_Item& slot);
    void ClickBuySong();
    void ClickBuyLetter();
    void ClickQuit();

    template <class F>
    void fields(F& f) {
        flow.fields(f);
        f.field("myProgress", myProgress);
        f.field("theCorrect", theCorrect);
        f.field("chaCount", chaCount);
        f.field("_CanTap", canTap);
        f.field("_SongUnlocked", songUnlocked);
        f.refs(theChas, theLetters, build, btnUnlockSong, btnRemove, signLock, priceSong, priceLetters, lvlText,
               sound);
    }

private:
    Task prepare(int level);
    Task solve();
    void checkWord();
    void unlockSong();
    void play(int clip);
};

}  // namespace ostrel
