// Tricky Quest blocks that read the phone's attitude and shakes from the
// accelerometer (in g, device axes; (0, -1, 0) held upright). On the
// desktop the input module's keys stand in for the sensor: the arrow keys
// turn the phone, S shakes it.
#pragma once
#include <cstdint>

#include "games/puzzle/tricky_quest/tk_event.h"
#include "platform/engine/engine.h"

namespace ostrel::TrickyQuestUtils {

class TKRotation : public Behaviour<TKRotation, "TKRotation"> {
public:
    enum Check { UpsideDown = 0, Turned90CCW = 1, FaceDown = 2 };
    int INeedToCheck = UpsideDown;
    bool needCheckRotation = true;
    bool imUpsideDown = false, im90ccw = false, imfacedown = false;
    // Raised on every frame in which its test holds.
    TKEvent triggerUpsideDown, trigger90CCW, triggerFaceDown, triggerNormal;

    void update() override;
    void ChangeNeedCheck(bool ntc) { needCheckRotation = ntc; }

    template <class F>
    void fields(F& f) {
        f.field("INeedToCheck", INeedToCheck);
        f.field("needCheckRotation", needCheckRotation);
        f.field("imUpsideDown", imUpsideDown);
        f.field("im90ccw", im90ccw);
        f.field("imfacedown", imfacedown);
    }
};

// A shake: the reading minus a slow low-pass of it, once that difference
// reaches the threshold.
class TKShake : public Behaviour<TKShake, "TKShake"> {
public:
    static constexpr float shakeDetectionThreshold = 2;          // g
    static constexpr float accelerometerUpdateInterval = 1.f / 60;  // seconds
    static constexpr float lowPassKernelWidthInSeconds = 1;      // seconds

    float delayToReEnable = 0;  // seconds; 0: one shake only
    bool conditionMeet = false;
    bool shakeDetected = false;
    TKEvent evShakeDetect, evCondiShakeSuccess, evCondiShakeFalse;

    void start() override;
    void update() override;
    void ChangeMeetCondition(bool cdm) { conditionMeet = cdm; }
    void CheckShakeWithCondi() const { (conditionMeet ? evCondiShakeSuccess : evCondiShakeFalse).raise(); }
    // True stops detection and drops any re-enabling still to come; false
    // starts it again.
    void CallActiveShadetec(bool toTurnOff);
    void ReEnableDetect() { shakeDetected = false; }

    template <class F>
    void fields(F& f) {
        f.field("delayToReEnable", delayToReEnable);
        f.field("conditionMeet", conditionMeet);
        f.field("shakeDetected", shakeDetected);
    }

private:
    float sqrShakeDetectionThreshold_ = 0;
    float lowPassFilterFactor_ = 0;
    Vec3 lowPassValue_;
    uint64_t reEnableTicket_ = 0;  // a re-enabling counts only if no turn-off came after it was set
};

}  // namespace ostrel::TrickyQuestUtils
