/*
 * Measures how far the player's taps lie from a click track. ClickStartTaps starts the track and
 * the clock together; Tap only raises a flag, and lateUpdate turns it into a time for the meter
 * and ends the run. showMeasure draws the screen from the state and the meter, so it has to follow
 * a change to either. Accept stores the offset and Reset stores zero, while leave carries the
 * player on to the waiting song or back to the list.
 */
#include "games/music/feel_the_beat/ftb_calibration.h"

#include <cmath>

#include "games/music/feel_the_beat/ftb_control.h"
#include "games/music/feel_the_beat/ftb_offset.h"
#include "platform/engine/clock.h"
#include "platform/l10n/l10n.h"

namespace ostrel {
namespace {
constexpr int kRate = 44100;
// The pad's swell on a tap: how much, and how fast it settles.
constexpr float kPulseScale = 0.08f;
constexpr float kPulseSeconds = 0.15f;

// The term's text with {0} (and {1}) filled in.
std::string fill(const std::string& term, const std::string& a, const std::string& b = {}) {
    std::string t = l10n::translate(term);
    // Replaces the first {0} and the first {1}, each three characters long. A translation without
    // a mark is left as it is.
    for (auto [mark, value] : {std::pair<const char*, const std::string&>{"{0}", a}, {"{1}", b}}) {
        auto at = t.find(mark);
        if (at != std::string::npos) t.replace(at, 3, value);
    }
    return t;
}
}  // namespace

std::shared_ptr<const audio::Clip> calibrationClickTrack() {
    static const std::shared_ptr<const audio::Clip> track = [] {
        // 0.75 + 20 * 0.75 is 15.75 seconds, or 694575 samples.
        std::vector<float> pcm(size_t(FTBCalibration::kTrackLength * kRate), 0.f);
        constexpr double kPi = 3.14159265358979323846;
        for (int k = 0; k < FTBCalibration::kClicks; ++k) {
            const bool downbeat = k % FTBCalibration::kBeatsPerBar == 0;
            const double hz = downbeat ? 1760 : 1320;
            // Click 0 falls at 0.75 s, sample 33075, and click 19 at 15 s, which leaves one beat
            // of silence for a late last tap.
            const size_t at = size_t(std::lround((FTBCalibration::kFirstClick + k * FTBCalibration::kBeat) * kRate));
            // 40 ms: a sharp onset, then a quick decay.
            for (size_t i = 0; i < size_t(0.04 * kRate) && at + i < pcm.size(); ++i) {
                const double t = double(i) / kRate;
                // The level rises over half a millisecond and then decays with a time constant of
                // 8 ms. At the 40 ms cut it is below one percent, so the end makes no click of its
                // own.
                const double env = std::min(1.0, t / 0.0005) * std::exp(-t / 0.008);
                pcm[at + i] = float((downbeat ? 0.8 : 0.6) * env * std::sin(2 * kPi * hz * t));
            }
        }
        return audio::Clip::fromFloat(pcm, kRate, 1, "calibration clicks");
    }();
    return track;
}

const char* nameOf(FTBCalibrationState s) {
    switch (s) {
        case FTBCalibrationState::Idle: return "Idle";
        case FTBCalibrationState::Clicking: return "Clicking";
        case FTBCalibrationState::Done: return "Done";
    }
    return "?";
}

// Clears the former run and its marks, so the screen opens the same way whichever way it was left.
void FTBCalibration::OpenCalibration(int songAfter) {
    songAfter_ = songAfter;
    gameObject().setActive(true);
    stopClicks();
    state_ = State::Idle;
    meter_.clear();
    if (startLabel) startLabel->text = l10n::translate("FTB_CalibStart");
    showMeasure();
    showSaved();
}

void FTBCalibration::ClickStartTaps() {
    if (!clickSource) return;
    // Retry can come in the middle of a run, so old taps and a tap not yet read are dropped before
    // the clock starts again.
    meter_.clear();
    tapPending_ = false;
    clickSource->setClip(calibrationClickTrack());
    clickSource->play();
    clock_.begin(Time::time(), 0);
    clock_.audioStarted();
    state_ = State::Clicking;
    if (startLabel) startLabel->text = l10n::translate("FTB_CalibRetry");
    showMeasure();
}

void FTBCalibration::Tap() {
    if (state_ != State::Clicking) return;
    // A flag holds one press, so two presses within a frame count as one tap.
    tapPending_ = true;
    pulse_ = 1;
}

void FTBCalibration::lateUpdate() {
    // Runs before the state test so that the pad still settles after the track has ended. A tap
    // sets pulse_ to 1, a scale of 1.08, and it is back to 0 after 0.15 seconds.
    if (pulse_ > 0) {
        pulse_ = std::max(0.f, pulse_ - Time::deltaTime() / kPulseSeconds);
        if (tapPad) tapPad->transform().localScale = {1 + kPulseScale * pulse_, 1 + kPulseScale * pulse_, 1};
    }
    if (state_ != State::Clicking) return;
    const double now = clock_.advance(Time::time(), Time::deltaTime(), clickSource.get());
    // Read after the clock has advanced and before the end test, so a tap in the last frame still
    // counts.
    if (tapPending_) {
        tapPending_ = false;
        if (meter_.addTap(now)) showMeasure();
    }
    if (progress) progress->fillAmount = float(std::clamp(now / kTrackLength, 0.0, 1.0));
    if (now >= kTrackLength) {
        stopClicks();
        // Set before showMeasure, which picks its status text by the state.
        state_ = State::Done;
        showMeasure();
    }
}

// Hiding the screen in mid-run ends the run but keeps the taps measured so far.
void FTBCalibration::onDisable() {
    stopClicks();
    if (state_ == State::Clicking) state_ = State::Done;
}

void FTBCalibration::stopClicks() {
    if (clickSource) clickSource->stop();
    tapPending_ = false;
}

void FTBCalibration::ClickAcceptOffset() {
    // The button is disabled under the same condition; the test here also covers a direct call.
    // The track need not be over, only the measure settled.
    if (!meter_.settled()) return;
    ftb::storeOffsetMs(meter_.offsetMs());
    leave();
}

// Leaves the screen open and songAfter_ untouched, so a waiting song still starts on leaving.
void FTBCalibration::ClickResetOffset() {
    stopClicks();
    state_ = State::Idle;
    meter_.clear();
    ftb::storeOffsetMs(0);
    if (startLabel) startLabel->text = l10n::translate("FTB_CalibStart");
    showMeasure();
    showSaved();
}

void FTBCalibration::ClickCloseCalibration() { leave(); }

void FTBCalibration::leave() {
    stopClicks();
    // Set before the object is switched off, since onDisable would turn Clicking into Done.
    state_ = State::Idle;
    const int song = songAfter_;
    // Cleared before the song starts, so the song is handed on only once.
    songAfter_ = -1;
    gameObject().setActive(false);
    if (!cControl) return;
    if (song >= 0)
        cControl->PlayTheSong(song);
    else
        cControl->ShowTheList();
}

void FTBCalibration::showMeasure() {
    const ftb::TapMeter& m = meter_;
    if (offsetText) offsetText->text = m.hasOffset() ? ftb::formatOffset(m.offsetMs()) : "--";
    if (acceptButton) acceptButton->interactable = m.settled();
    // Only Idle empties the bar. During a run lateUpdate moves it, and after the run it stays
    // where it stopped.
    if (progress && state_ == State::Idle) progress->fillAmount = 0;
    // Stops at the shorter of the two, so a screen with fewer dots than clicks still works.
    for (int i = 0; i < int(dots.size()) && i < m.clicks(); ++i) {
        if (!dots[size_t(i)]) continue;
        auto mark = m.mark(i);
        dots[size_t(i)]->color = mark == ftb::TapMeter::Mark::Kept      ? dotKept
                                  : mark == ftb::TapMeter::Mark::Dropped ? dotDropped
                                                                          : dotIdle;
    }
    if (!statusText) return;
    const std::string settle = std::to_string(ftb::TapMeter::kSettledTaps);
    // The order of the tests matters: a settled measure is reported even while clicks go on, and
    // "too few" shows only when the track ended without one.
    if (state_ == State::Idle)
        statusText->text = l10n::translate("FTB_CalibReady");
    else if (m.settled())
        statusText->text = l10n::translate("FTB_CalibSettled");
    else if (state_ == State::Done)
        statusText->text = l10n::translate("FTB_CalibTooFew");
    else if (m.taps() == 0)
        statusText->text = l10n::translate("FTB_CalibListen");
    else
        statusText->text = fill("FTB_CalibKeep", std::to_string(m.keptTaps()), settle);
}

// Reads the stored value again, so it has to be called after storeOffsetMs to show a change.
void FTBCalibration::showSaved() {
    if (savedText)
        savedText->text = fill("FTB_CalibSaved", ftb::formatOffset(ftb::storedOffsetMs()));
}

}  // namespace ostrel
