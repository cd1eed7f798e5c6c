// The timing calibration of Feel the beat: a steady click track, the player
// taps along, and the screen shows the measured offset (see ftb_tap_meter.h)
// as it settles. Accept stores it (see ftb_offset.h) and leaves; Retry runs
// the track again; Reset stores 0. Reached from the song list's button and,
// once, before the first song, which then starts when the screen is left.
//
// A tap is read against the track's own clock in the frame it lands, after
// the clock moved, as play judges a catch; so what it measures is exactly
// what play must shift.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "games/music/feel_the_beat/ftb_music_clock.h"
#include "games/music/feel_the_beat/ftb_tap_meter.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"

namespace ostrel {

class FTBControl;

// Idle: before Start (and after Reset); Clicking: the track plays and taps
// count; Done: the track is over, the measure stays.
enum class FTBCalibrationState { Idle, Clicking, Done };
const char* nameOf(FTBCalibrationState s);

class FTBCalibration : public Behaviour<FTBCalibration, "FTBCalibration"> {
public:
    // The track: a bar to find the beat, then four to tap along, at 80 beats
    // a minute. A beat this long tells offsets up to half a second late.
    static constexpr double kBeat = 0.75;
    static constexpr int kClicks = 20;
    static constexpr int kBeatsPerBar = 4;
    static constexpr double kFirstClick = kBeat;
    static constexpr double kTrackLength = kFirstClick + kClicks * kBeat;

    using State = FTBCalibrationState;

    Ref<FTBControl> cControl;
    Ref<audio::AudioSource> clickSource;
    Ref<GameObject> tapPad;
    Ref<ui::Text> offsetText, statusText, savedText, startLabel;
    Ref<ui::Button> acceptButton;
    Ref<ui::Image> progress;
    std::vector<Ref<ui::Image>> dots;  // one per click
    Color dotIdle, dotKept, dotDropped;

    void lateUpdate() override;
    void onDisable() override;

    // Shows the screen; `songAfter` (or -1) starts when the screen is left.
    void OpenCalibration(int songAfter);
    void ClickStartTaps();  // Start, and Retry after a run
    void Tap();             // the pad, on the press
    void ClickAcceptOffset();
    void ClickResetOffset();
    void ClickCloseCalibration();

    State state() const { return state_; }
    const ftb::TapMeter& meter() const { return meter_; }

    template <class F>
    void fields(F& f) {
        f.field("state", state_);
        f.computed("taps", [this] { return std::to_string(meter_.taps()); });
        f.computed("keptTaps", [this] { return std::to_string(meter_.keptTaps()); });
        f.computed("measuredOffset",
                   [this] { return meter_.hasOffset() ? std::to_string(meter_.offsetMs()) : std::string("none"); });
        f.field("songAfter", songAfter_);
        f.refs(cControl, clickSource, tapPad, offsetText, statusText, savedText, startLabel, acceptButton,
               progress, dots);
    }

private:
    void stopClicks();
    void showMeasure();
    void showSaved();
    void leave();
    State state_ = State::Idle;
    ftb::TapMeter meter_{kFirstClick, kBeat, kClicks};
    ftb::MusicClock clock_;
    bool tapPending_ = false;
    float pulse_ = 0;
    int songAfter_ = -1;
    int measuredMs_ = 0;
};

// The calibration's tap surface: a press reaches the screen at once (a
// button would wait for the release).
class FTBCalibrationPad : public Behaviour<FTBCalibrationPad, "FTBCalibrationPad">, public ui::PointerHandler {
public:
    Ref<FTBCalibration> calibration;
    void onPointerDown(ui::PointerEvent&) override {
        if (calibration) calibration->Tap();
    }
    template <class F>
    void fields(F& f) {
        f.refs(calibration);
    }
};

// The click track: a short click on every beat, a higher one on the first
// of each bar, starting exactly at each click's time. Made once.
std::shared_ptr<const audio::Clip> calibrationClickTrack();

}  // namespace ostrel
