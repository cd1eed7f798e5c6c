// Popping Circle: a stick turns around a ring; a heart sits on the ring
// ahead of it, drifting toward it. A tap while the stick touches the heart
// pops it; the stick then reverses and a new heart is placed. Level N asks
// for N pops in a row; a tap that misses, or letting the stick pass the
// heart, restarts the level. Completed levels are stored, so the game
// resumes at the next one; there is no game over. An interstitial is
// offered now and then.
//
// PPControl is the scene controller (object "PPControl").
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrel {

class PPTrigger;

class PPControl : public Behaviour<PPControl, "PPControl"> {
public:
    static const std::string kProgressKey;  // "PoppingCircleProgress"

    Ref<GameObject> playUI, instruction, theHeart;  // scene-set
    std::vector<std::shared_ptr<render::Sprite>> mbImages;
    Ref<ui::Image> displayingPhoto;
    Ref<ui::Text> txtLevel;
    Ref<ui::Text> levelTitle;  // "Level N" on the instructions
    int32_t currentLevelGoal = 1;
    int32_t successPop = 0;
    int32_t rotatingToLeft = 0;  // 1: the stick's angle decreases (clockwise)
    bool preparingStart = false;
    bool keepSpinning = false;
    Ref<GameObject> cStick, cHeart;  // the pivots of the stick and the heart (scene-set)
    Ref<GameObject> iconCollect;     // shakes on each pop (scene-set)
    Ref<GameObject> shakeTarget;     // what a miss shakes: the ring (scene-set)
    float rSpeedStick = 1.2f, rSpeedHeart = 0.4f;  // degrees a frame
    float mxmRotateSpeed = 2.5f;
    float theStickAng = 0, theHeartAng = 0;
    float oriSpeedStick = 1.2f, oriSpeedHeart = 0.4f;
    Ref<PPTrigger> theTrigger;  // scene-set
    Ref<audio::AudioSource> sound;
    std::array<std::shared_ptr<const audio::Clip>, 3> soundFX;  // pop, miss, level done (scene-set)
    int32_t adsAsked = 0;  // interstitials asked for this scene

    static constexpr float kNextHeartDelay = 0.3f, kNextLevelDelay = 0.8f, kRetryDelay = 1.f;

    void start() override;
    void update() override;
    void lateUpdate() override;

    void LoadTheLevel();
    void NewPostionForTheHeart();
    void ClickFighting();
    void CheckTheTap();
    void MissTheTap();
    void CallTheAds();

    template <class F>
    void fields(F& f) {
        f.field("currentLevelGoal", currentLevelGoal);
        f.field("successPop", successPop);
        f.field("rotatingToLeft", rotatingToLeft);
        f.field("preparingStart", preparingStart);
        f.field("keepSpinning", keepSpinning);
        f.field("rSpeedStick", rSpeedStick);
        f.field("rSpeedHeart", rSpeedHeart);
        f.field("theStickAng", theStickAng);
        f.field("theHeartAng", theHeartAng);
        f.field("adsAsked", adsAsked);
        f.refs(playUI, instruction, theHeart, displayingPhoto, txtLevel, levelTitle, cStick, cHeart, iconCollect,
               shakeTarget, theTrigger, sound);
    }

private:
    Task after(float seconds, void (PPControl::*step)());
    void play(int clip);
    void showRemaining(int n);
    Ref<GameObject> ads_;  // the advert service's object, when the run has one
    std::string levelWord_;
};

}  // namespace ostrel
