/*
 * Polls the accelerometer every frame and raises events: TKRotation compares one axis with a fixed
 * band, TKShake looks for a sudden change against a running average.
 */
#include "games/puzzle/tricky_quest/tk_motion.h"

#include "platform/input/input.h"

namespace ostrel::TrickyQuestUtils {
namespace {
bool within(float v, float lo, float hi) { return v >= lo && v <= hi; }
}  // namespace

void TKRotation::update() {
    if (!needCheckRotation) return;
    Vec3 a = input::Input::acceleration();
    switch (INeedToCheck) {
        case UpsideDown:
            // Upright reads -1 on y, so upside down is near +1; the band allows 0.2 either way.
            imUpsideDown = within(a.y, 0.8f, 1.2f);
            (imUpsideDown ? triggerUpsideDown : triggerNormal).raise();
            break;
        case FaceDown:
            imfacedown = within(a.z, 0.8f, 1.2f);
            (imfacedown ? triggerFaceDown : triggerNormal).raise();
            break;
        case Turned90CCW:
            // Only while the phone stands on its side; flat or upright says nothing.
            if (!within(a.y, -0.2f, 0.2f)) break;
            im90ccw = within(a.x, -1.2f, -0.8f);
            (im90ccw ? trigger90CCW : triggerNormal).raise();
            break;
        default: break;
    }
}

void TKShake::start() {
    sqrShakeDetectionThreshold_ = shakeDetectionThreshold * shakeDetectionThreshold;
    // Starting from the current reading keeps gravity itself from counting as a shake on the first
    // frame.
    lowPassValue_ = input::Input::acceleration();
    shakeDetected = false;
    lowPassFilterFactor_ = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
}

void TKShake::update() {
    if (shakeDetected) return;
    Vec3 a = input::Input::acceleration();
    // The average closes 1/60 of the gap per frame. A jump of 2.1 leaves about 2.065, whose square
    // 4.26 passes the squared threshold 4.
    lowPassValue_ = lowPassValue_ + (a - lowPassValue_) * lowPassFilterFactor_;
    Vec3 change = a - lowPassValue_;
    if (change.x * change.x + change.y * change.y + change.z * change.z < sqrShakeDetectionThreshold_) return;
    shakeDetected = true;
    evShakeDetect.raise();
    if (delayToReEnable > 0) {
        Ref<TKShake> self(this);
        uint64_t ticket = reEnableTicket_;
        invoke([self, ticket] {
            if (TKShake* s = self.get(); s && s->reEnableTicket_ == ticket) s->ReEnableDetect();
        }, delayToReEnable);
    }
}

void TKShake::CallActiveShadetec(bool toTurnOff) {
    shakeDetected = toTurnOff;
    if (!toTurnOff) return;
    // With no delay left, a shake after a later restart does not re-enable detection by itself.
    delayToReEnable = 0;
    ++reEnableTicket_;
}

}  // namespace ostrel::TrickyQuestUtils
