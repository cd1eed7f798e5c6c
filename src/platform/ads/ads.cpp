/*
 * Runs one simulated advert at a time on a single shared state. A successful show call stores the
 * kind and the callback and freezes the game; tick then counts the seconds until a tap, a skip or
 * the countdown ends the advert. Every ending thaws the game before it calls the callback.
 */
#include "platform/ads/ads.h"

#include "platform/audio/mixer.h"
#include "platform/engine/clock.h"
#include "platform/engine/log.h"

namespace ostrel::ads {
namespace {
struct State {
    Availability availability = Availability::Ready;
    bool autoFinish = false;
    bool showing = false;
    Kind kind = Kind::Interstitial;
    float shown = 0;
    float savedTimeScale = 1;
    std::function<void()> closed;
    std::function<void(bool)> done;
} g;

// The game's clock and its sound stand still under an advert.
void cover() {
    g.showing = true;
    g.shown = 0;
    // Saving the scale instead of assuming 1 means a game already halted at 0 is still halted
    // after the advert.
    g.savedTimeScale = Time::timeScale();
    Time::setTimeScale(0);
    audio::Mixer::get().setPaused(true);
}

void uncover() {
    g.showing = false;
    Time::setTimeScale(g.savedTimeScale);
    audio::Mixer::get().setPaused(false);
}

void finishRewarded(bool completed) {
    // The callback is taken out of the state and run last, so it may show the next advert itself;
    // while showing is still set, that request would be refused.
    auto done = std::move(g.done);
    g.done = nullptr;
    uncover();
    log::info(completed ? "rewarded video watched" : "rewarded video skipped");
    if (done) done(completed);
}
}  // namespace

void setAvailability(Availability a) { g.availability = a; }
Availability availability() { return g.availability; }

bool parseAvailability(const std::string& w, Availability& out) {
    if (w == "ready") out = Availability::Ready;
    else if (w == "none") out = Availability::None;
    else if (w == "skip") out = Availability::Skip;
    else return false;
    return true;
}

bool interstitialReady() { return g.availability != Availability::None && !g.showing; }
bool rewardedReady() { return g.availability != Availability::None && !g.showing; }
bool showing() { return g.showing; }
Kind showingKind() { return g.kind; }
float secondsShown() { return g.shown; }

bool showInterstitial(std::function<void()> closed) {
    // On refusal the callback is dropped without being called, so the caller has to go on from the
    // false result.
    if (!interstitialReady()) return false;
    g.kind = Kind::Interstitial;
    g.closed = std::move(closed);
    cover();
    return true;
}

bool showRewarded(std::function<void(bool)> done) {
    if (!rewardedReady()) return false;
    g.kind = Kind::Rewarded;
    g.done = std::move(done);
    cover();
    return true;
}

void tapInterstitial() {
    if (!g.showing || g.kind != Kind::Interstitial || g.shown < kInterstitialMinSeconds) return;
    auto closed = std::move(g.closed);
    g.closed = nullptr;
    uncover();
    if (closed) closed();
}

void skipRewarded() {
    if (g.showing && g.kind == Kind::Rewarded) finishRewarded(false);
}

void setAutoFinish(bool on) { g.autoFinish = on; }

void tick(float dt) {
    if (!g.showing) return;
    // This needs unscaled time: cover() sets the time scale to 0, and a scaled step would never
    // reach the limit.
    g.shown += dt;
    if (g.kind == Kind::Rewarded) {
        if (g.availability == Availability::Skip && g.autoFinish) {
            finishRewarded(false);
        } else if (g.shown >= kRewardedSeconds) {
            // Under Skip without auto finish the countdown still runs its 5 seconds, then reports
            // false.
            finishRewarded(g.availability != Availability::Skip);
        }
    } else if (g.autoFinish && g.shown >= kInterstitialMinSeconds) {
        tapInterstitial();
    }
}

}  // namespace ostrel::ads
