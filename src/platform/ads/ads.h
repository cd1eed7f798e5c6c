// The advertising service. On the desktop it is an in-app stand-in: an
// interstitial is a full-screen panel that closes by a tap after a second; a
// rewarded video is a panel with a five-second countdown and a skip button,
// ending completed or skipped. While an advert covers the screen the game's
// clock stands still, as a phone pauses an app under an advert.
// Readiness and outcome are settings (the harness's `ads ready|none|skip`).
#pragma once
#include <functional>
#include <string>

namespace ostrel::ads {

enum class Availability {
    Ready,  // adverts load and are watched to the end
    None,   // nothing is ever ready
    Skip,   // rewarded videos are skipped
};
void setAvailability(Availability a);
Availability availability();
bool parseAvailability(const std::string& word, Availability& out);

bool interstitialReady();
bool rewardedReady();

enum class Kind { Interstitial, Rewarded };
// What is on screen right now, if anything.
bool showing();
Kind showingKind();
float secondsShown();  // unscaled seconds since the current advert appeared

// Shows an interstitial when one is ready; false otherwise.
bool showInterstitial(std::function<void()> closed = nullptr);
// Plays a rewarded video when one is ready; done(true) when watched to the
// end, done(false) when skipped. False (and no call) when none is ready.
bool showRewarded(std::function<void(bool completed)> done);

// The panel's controls (the UI side and the harness call these).
void tapInterstitial();  // closes it once it has been up for a second
void skipRewarded();

// Headless runs let adverts end by themselves: an interstitial after one
// second, a rewarded video after its countdown (or at once when skipped).
void setAutoFinish(bool on);

// Advances the shown advert; the app calls it once a frame with unscaled dt.
void tick(float unscaledDt);

constexpr float kInterstitialMinSeconds = 1.f;
constexpr float kRewardedSeconds = 5.f;

}  // namespace ostrel::ads
