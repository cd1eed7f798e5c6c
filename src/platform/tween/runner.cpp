// Runs every tween once a frame, after the components' updates, and
// answers complete and kill by object.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/scene.h"
#include "platform/engine/world.h"
#include "platform/tween/state.h"

namespace ostrel::tween {
namespace detail {
namespace {

struct Runner {
    std::vector<std::shared_ptr<State>> tweens;
    bool hooked = false;
    bool running = false;  // inside frame(): the list must keep its places

    static Runner& get() {
        static Runner r;
        return r;
    }

    void ensureHooked() {
        if (hooked) return;
        hooked = true;
        World::get().addHook(FramePhase::AfterUpdate, [this] { frame(); });
        // Tweens without an object belong to the scene they were made in.
        Scenes::addLoadListener([this](const std::string&, bool before) {
            if (!before) return;
            for (auto& t : tweens)
                if (!t->owned) t->done = true;
            sweep();
        });
    }

    void sweep() {
        if (running) return;  // frame() sweeps when its pass is over
        tweens.erase(std::remove_if(tweens.begin(), tweens.end(), [](auto& t) { return t->done; }), tweens.end());
    }

    void frame() {
        // Tweens made by callbacks during this pass wait for the next frame.
        running = true;
        size_t n = tweens.size();
        for (size_t i = 0; i < n; ++i) {
            std::shared_ptr<State> t = tweens[i];  // kept alive through its callbacks
            advance(*t);
        }
        running = false;
        sweep();
    }

    static bool gone(const State& t) { return t.owned && !t.target; }

    static void finish(State& t) {
        if (t.done) return;
        if (!t.started) {
            t.started = true;
            if (t.begin) t.begin();
        }
        // The end of the last cycle: a yoyo with an even count ends where it began.
        bool backward = t.loopType == LoopType::Yoyo && t.loops > 0 && t.loops % 2 == 0;
        t.apply(evaluate(t.ease, backward ? 0.0f : 1.0f));
        t.done = true;
        if (t.onComplete) {
            auto fn = std::move(t.onComplete);
            fn();
        }
    }

    void advance(State& t) {
        if (t.done) return;
        if (gone(t)) {
            t.done = true;
            return;
        }
        if (t.bornFrame == Time::frameCount()) return;
        double dt = t.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (t.waited < t.delay) {
            t.waited += dt;
            if (t.waited < t.delay - 1e-6) return;
            dt = t.waited - t.delay;  // the rest of the frame goes to the tween
            t.waited = t.delay;
        }
        if (!t.started) {
            t.started = true;
            if (t.begin) t.begin();
            if (t.done || gone(t)) return;
        }
        t.elapsed += dt;
        const double cycle = t.duration;
        // Frame times are floats: a hair short of the end counts as the end.
        if (cycle <= 1e-6 || (t.loops > 0 && t.elapsed >= cycle * t.loops - 1e-6)) {
            finish(t);
            return;
        }
        double k = std::floor(t.elapsed / cycle);
        double local = (t.elapsed - k * cycle) / cycle;
        bool backward = t.loopType == LoopType::Yoyo && static_cast<int64_t>(k) % 2 == 1;
        float p = static_cast<float>(backward ? 1 - local : local);
        t.apply(evaluate(t.ease, p));
    }
};

}  // namespace

std::shared_ptr<State> newState() { return std::allocate_shared<State>(blocks::Allocator<State>()); }

Handle add(std::shared_ptr<State> s) {
    Runner& r = Runner::get();
    r.ensureHooked();
    if (World::get().inFrame()) s->bornFrame = Time::frameCount();
    s->duration = std::isfinite(s->duration) ? std::max(0.0f, s->duration) : 0.0f;
    r.tweens.push_back(s);
    return Handle(s);
}

}  // namespace detail

using detail::Runner;
using detail::State;

Handle& Handle::ease(Ease e) {
    if (auto s = s_.lock()) s->ease = e;
    return *this;
}
Handle& Handle::delay(float seconds) {
    if (auto s = s_.lock()) s->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    return *this;
}
Handle& Handle::onComplete(std::function<void()> fn) {
    if (auto s = s_.lock()) s->onComplete = std::move(fn);
    return *this;
}
Handle& Handle::loops(int count, LoopType type) {
    if (auto s = s_.lock()) {
        s->loops = count < 0 ? -1 : std::max(1, count);
        s->loopType = type;
    }
    return *this;
}
Handle& Handle::unscaled(bool on) {
    if (auto s = s_.lock()) s->unscaled = on;
    return *this;
}
bool Handle::active() const {
    auto s = s_.lock();
    return s && !s->done && !Runner::gone(*s);
}
void Handle::complete() {
    if (auto s = s_.lock(); s && !s->done && !Runner::gone(*s)) Runner::finish(*s);
}
void Handle::kill() {
    if (auto s = s_.lock()) s->done = true;
}

namespace {
template <class F>
int eachOf(GameObject* obj, F&& fn) {
    if (!obj) return 0;
    // A copy: callbacks may start or end tweens meanwhile.
    auto all = Runner::get().tweens;
    int n = 0;
    for (auto& t : all)
        if (!t->done && t->owned && t->target.get() == obj) {
            fn(*t);
            ++n;
        }
    return n;
}
}  // namespace

int complete(GameObject* obj) { return eachOf(obj, [](State& t) { Runner::finish(t); }); }

int kill(GameObject* obj, bool completeFirst) {
    return eachOf(obj, [completeFirst](State& t) {
        if (completeFirst)
            Runner::finish(t);
        else
            t.done = true;
    });
}

void killAll() {
    for (auto& t : Runner::get().tweens) t->done = true;
    Runner::get().sweep();
}

bool isTweening(GameObject* obj) {
    for (auto& t : Runner::get().tweens)
        if (!t->done && t->owned && obj && t->target.get() == obj) return true;
    return false;
}

int runningCount() {
    return static_cast<int>(std::count_if(Runner::get().tweens.begin(), Runner::get().tweens.end(),
                                          [](auto& t) { return !t->done && !Runner::gone(*t); }));
}

}  // namespace ostrel::tween
