// Step sequences: routines that run over several frames and wait between
// their steps. A Task is a C++20 coroutine; a component starts it and owns it,
// so it dies with the component (or when the component's object is hidden).
//
//   Task Foo::reveal() {
//       co_await wait(0.5f);          // scaled engine seconds
//       co_await nextFrame();
//       co_await until([&] { return req->isDone(); });
//       co_await otherTask();         // runs a nested sequence to its end
//   }
#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/block_pool.h"

namespace ostrel {

class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // When a suspended task may go on.
    enum class Phase { Update, EndOfFrame };

    struct promise_type {
        std::function<bool()> ready;   // wait condition; empty = ready
        Phase phase = Phase::Update;   // phase in which the condition is checked
        Handle child;                  // a nested sequence being awaited
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Sequence frames are recycled: starting one during play allocates nothing.
        static void* operator new(std::size_t bytes) { return blocks::allocate(bytes); }
        static void operator delete(void* p, std::size_t bytes) noexcept { blocks::release(p, bytes); }
    };

    Task() = default;
    explicit Task(Handle h) : h_(h) {}
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { destroy(); }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }

    // Runs the task as far as it can go in the given phase. Returns true when
    // it has finished.
    bool step(Phase phase);

    // Awaiting a task from inside another runs it as a nested sequence.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> parent) noexcept {
            parent.promise().child = child;
            parent.promise().ready = nullptr;
            parent.promise().phase = Phase::Update;
        }
        void await_resume() const noexcept {}
    };
    // The awaited task object is a temporary in the awaiting expression and
    // lives until the awaiting coroutine resumes, so it keeps ownership.
    Awaiter operator co_await() & noexcept { return Awaiter{h_}; }
    Awaiter operator co_await() && noexcept { return Awaiter{h_}; }

private:
    void destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// A condition the sequence waits on, checked once a frame in its phase.
struct WaitCondition {
    std::function<bool()> ready;
    Task::Phase phase = Task::Phase::Update;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> h) noexcept {
        h.promise().ready = ready;
        h.promise().phase = phase;
        h.promise().child = {};
    }
    void await_resume() const noexcept {}
};

WaitCondition wait(float seconds);           // scaled engine clock; stands still at time scale 0
WaitCondition waitUnscaled(float seconds);   // unscaled engine clock
WaitCondition nextFrame();                   // resume in the next frame's update phase
WaitCondition endOfFrame();                  // resume after this frame's updates and drawing
WaitCondition until(std::function<bool()> condition);

// Waits for an asynchronous operation held by pointer (anything with isDone()).
template <class Op>
WaitCondition waitFor(std::shared_ptr<Op> op) {
    return until([op] { return !op || op->isDone(); });
}

}  // namespace ostrel
