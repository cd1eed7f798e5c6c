// The Song word board: the title's slots in lines and the letter tiles
// under them, laid out from pools of objects made from the scene's
// templates. The pools only grow: objects are made when a title needs more
// than any earlier one, hidden between levels and reused. Also the level's
// song and its play button.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "games/puzzle/song_word/cw_level.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"

namespace ostrel {

class CW_Item;
class CW_Main;
class LiteRotate;

class CW_Build : public Behaviour<CW_Build, "CW_Build"> {
public:
    std::vector<std::string> libLevel;  // row n for level n (content)
    int maxNameInLine = cw::kDefNameInLine;

    // Scene-set.
    Ref<CW_Main> main;
    Ref<GameObject> rScroller, rName, rLetter, edtGrouping;
    Ref<GameObject> prfLine, prfName, prfLetter;  // templates, kept hidden
    Ref<audio::AudioSource> songSource;
    Ref<GameObject> signPlay, signPause;
    std::vector<Ref<LiteRotate>> decorations;  // turn while the song plays
    float scrWidth = 0;                         // canvas units the board may fill

    // Board state.
    float sizeForName = 0, sizeForLetter = 0;
    std::string fullName, nameNoSpace, resourceName;
    std::vector<Ref<GameObject>> poolOfLine, poolOfName, poolOfLetter;
    std::vector<Ref<CW_Item>> itemNames, itemLetters;  // slots in answer order; tiles in grid order
    int linesShown = 0;

    // Lays out level `lvl` and hands it to CW_Main::CompletePreload. False
    // when the row does not read (reported; the board stays empty).
    bool CallToBuild(int lvl);
    void update() override;
    // Plays or stops the level's song; only once it is unlocked.
    void ClickPlayBTN();
    void playSong(bool on);
    bool songPlaying() const;

    template <class F>
    void fields(F& f) {
        f.field("maxNameInLine", maxNameInLine);
        f.field("sizeForName", sizeForName);
        f.field("sizeForLetter", sizeForLetter);
        f.field("fullName", fullName);
        f.field("nameNoSpace", nameNoSpace);
        f.field("linesShown", linesShown);
        f.refs(main, rScroller, rName, rLetter, edtGrouping, prfLine, prfName, prfLetter, songSource, signPlay,
               signPause, decorations, poolOfLine, poolOfName, poolOfLetter, itemNames, itemLetters);
    }

    // A pool at least `length` long (new clones of the template under the
    // grouping object), every object hidden.
    void PrepareAPool(std::vector<Ref<GameObject>>& pool, int length, GameObject* templ);
    // The first hidden object, shown; null when every one is in use.
    static GameObject* AnAvailablePoolItem(std::vector<Ref<GameObject>>& pool);

private:
    void calculateSizes();
    float SetUpSongName(const std::vector<std::string>& lines);
    void SetUpLetter(float nameAreaHeight);
    void showSongSigns(bool playing);
    bool sized_ = false;
    bool signsPlaying_ = false;
};

}  // namespace ostrel
