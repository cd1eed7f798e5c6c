// The inside of a running tween, shared by the tween kinds and the runner.
#pragma once
#include <functional>
#include <memory>

#include "platform/engine/block_pool.h"
#include "platform/engine/object.h"
#include "platform/tween/tween.h"

namespace ostrel::tween::detail {

struct State {
    Ref<GameObject> target;
    bool owned = false;        // had an object when made
    float duration = 0;        // seconds per cycle
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;             // -1: for ever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    std::function<void()> onComplete;
    std::function<void()> begin;        // reads the start value
    std::function<void(float)> apply;   // sets the value at an eased progress
    std::shared_ptr<void> channel;      // what begin and apply work on, when they share it

    bool started = false;
    bool done = false;
    int64_t bornFrame = -1;    // made during this frame: first moves in the next
    double waited = 0;         // seconds of delay gone by
    double elapsed = 0;        // seconds since the start, all cycles
};

// A new state in recycled memory (see block_pool.h).
std::shared_ptr<State> newState();

// Registers a new tween with the runner and hands out its handle.
Handle add(std::shared_ptr<State> s);

}  // namespace ostrel::tween::detail
