#include "platform/engine/task.h"

#include "platform/engine/clock.h"
#include "platform/engine/log.h"

namespace ostrel {

void Task::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        log::error(std::string("step sequence failed: ") + e.what());
    } catch (...) {
        log::error("step sequence failed");
    }
}

namespace {
// Drives one coroutine frame (and its nested children) as far as it goes.
bool stepHandle(Task::Handle h, Task::Phase phase) {
    for (;;) {
        if (h.done()) return true;
        auto& p = h.promise();
        if (p.child) {
            if (!stepHandle(p.child, phase)) return false;
            p.child = {};  // finished; the awaiting Task temporary frees it
        } else if (p.ready) {
            if (p.phase != phase || !p.ready()) return false;
            p.ready = nullptr;
        } else if (p.phase != phase) {
            return false;
        }
        h.resume();
        // After a resume, a freshly awaited child starts at once in this
        // phase; a fresh wait condition is checked no earlier than its phase
        // comes round again (nextFrame and wait(0) never finish in place).
        if (h.done()) return true;
        if (!h.promise().child) return false;
    }
}
}  // namespace

bool Task::step(Phase phase) {
    if (!h_) return true;
    return stepHandle(h_, phase);
}

WaitCondition wait(float seconds) {
    double until = Time::time() + seconds;
    int64_t frame = Time::frameCount();
    return {[until, frame] { return Time::frameCount() > frame && Time::time() + 1e-9 >= until; }};
}

WaitCondition waitUnscaled(float seconds) {
    double until = Time::unscaledTime() + seconds;
    int64_t frame = Time::frameCount();
    return {[until, frame] { return Time::frameCount() > frame && Time::unscaledTime() + 1e-9 >= until; }};
}

WaitCondition nextFrame() {
    int64_t frame = Time::frameCount();
    return {[frame] { return Time::frameCount() > frame; }};
}

WaitCondition endOfFrame() { return {[] { return true; }, Task::Phase::EndOfFrame}; }

WaitCondition until(std::function<bool()> condition) {
    // Checked first on the next frame, as engines do for such waits.
    int64_t frame = Time::frameCount();
    return {[frame, c = std::move(condition)] { return Time::frameCount() > frame && c(); }};
}

}  // namespace ostrel
