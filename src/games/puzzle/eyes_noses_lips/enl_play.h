// The level of Eyes, Noses, Lips on screen: the window placed from its
// row, the photo read from the disk cache (or downloaded into it first),
// the seven name buttons and the reveal. See enl_main.h.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "games/puzzle/eyes_noses_lips/enl_level.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip.h"
#include "platform/engine/engine.h"
#include "platform/storage/storage.h"
#include "platform/ui/image.h"

namespace ostrel {

class ENL_Main;

class ENL_Play : public Behaviour<ENL_Play, "ENL_Play"> {
public:
    static constexpr float kMoveSeconds = 2, kGrowSeconds = 2.8f;
    static constexpr float kWiderFactor = 1.5f;

    std::vector<std::string> listMap, listAnswer;  // row n for level n (content)
    std::vector<std::string> mems;                  // the roster; ENL_Main sets it at start
    std::vector<Ref<GameObject>> opts;              // name button i for roster name i
    Ref<GameObject> theWindow;                       // the window's rectangle (a turned mask)
    Ref<ui::Image> thePhoto;                         // inside the window
    Ref<ENL_Main> enlMain;
    Ref<audio::AudioSource> sound;
    std::shared_ptr<audio::Clip> helpClip;

    std::string theCorrect;
    int remainOp = 0;
    bool canTap = false;
    int currentLevel = 0;
    std::string thePhotoName;  // "pz26" of the level on screen

    // The level's window, answer and buttons, then its photo (a step
    // sequence run by ENL_Main's flow). Ready once the photo shows.
    void LoadLevel(int level);
    void UserAnswer(int picked);
    void ErrorWhenDownload(int buttonIndex);
    // The helps, once paid for.
    void RemoveOneWrong();
    void MakeWider();

    // The cache file of a photo ("pz26" -> <cache folder>pz26.jpg).
    static std::string cacheFileOf(const std::string& photo);

    template <class F>
    void fields(F& f) {
        f.field("theCorrect", theCorrect);
        f.field("remainOp", remainOp);
        f.field("canTap", canTap);
        f.field("currentLevel", currentLevel);
        f.field("thePhotoName", thePhotoName);
        f.refs(opts, theWindow, thePhoto, enlMain, sound);
    }

private:
    Task fetchPhoto(enl::WindowRow row, bool download);
    void failed(const std::string& why);
    void hideOption(int k);
    void reveal();
    bool prepared_ = false;
    storage::Reference bucket_;
    enl::WindowRow row_;
};

}  // namespace ostrel
