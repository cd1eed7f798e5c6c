/*
 * Collects input events in a queue and turns them into a state that holds still for one frame. The
 * inject functions fill the queue, except for acceleration, tilt and shake, which they set
 * directly. At the start of a frame beginFrame() drops the old edges, applies the queue, rebuilds
 * the touch list and then calls the listeners. The Input getters read that shared state until the
 * next frame. The gate silences the pointer buttons and the back key, but not touches, pointer
 * position or text.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/flat_map.h"
#include "platform/engine/world.h"

namespace ostrel::input {
namespace {
// UpHere is a release that brings no position: the finger ends where it last was.
enum class Kind { Down, Move, Up, UpHere, Back, Text, Backspace, Enter };
struct Event {
    Kind kind;
    int finger = 0;
    Vec2 pos;
    std::string text;
};
// began, ended and moved describe one frame only, while down lasts from press to release.
// lastFramePos is the position at the start of the frame, or the press point for a new finger.
struct Finger {
    Vec2 pos, press, lastFramePos;
    bool down = false;
    bool began = false, ended = false, moved = false;
};
// First in, first out on one vector that is emptied (keeping its capacity)
// whenever it has been read to the end: a queue that allocates only while
// it grows beyond its largest size so far.
class EventQueue {
public:
    bool empty() const { return head_ == items_.size(); }
    const Event& front() const { return items_[head_]; }
    void pop_front() {
        if (++head_ == items_.size()) clear();
    }
    void push_back(Event e) { items_.push_back(std::move(e)); }
    void clear() {
        items_.clear();
        head_ = 0;
    }

private:
    std::vector<Event> items_;
    size_t head_ = 0;
};
struct State {
    EventQueue queue;
    FlatMap<int, Finger> fingers;
    std::vector<Touch> touches;
    bool back = false, backspace = false, enter = false;
    bool backTaken = false;
    std::function<void()> untakenBack;
    std::string typed;
    Vec3 accel{0, -1, 0};
    Vec3 keyTilt;
    int shakeFrames = 0;
    bool installed = false;
    bool textEntry = false;
    std::vector<std::function<void()>> listeners;
};
State& st() {
    static State s;
    return s;
}
const Finger* finger0() {
    auto it = st().fingers.find(0);
    return it == st().fingers.end() ? nullptr : &it->second;
}
}  // namespace

namespace {
std::function<bool()>& gameGate() {
    static std::function<bool()> g;
    return g;
}
// With no gate set, nothing is blocked.
bool gated() { return gameGate() && gameGate()(); }
}  // namespace

void Input::setGameInputGate(std::function<bool()> blocked) { gameGate() = std::move(blocked); }

// The gate hides the press without discarding it. If it opens while a finger is still down,
// pointerHeld() turns true without pointerDown() having been seen.
bool Input::pointerDown() { auto* f = finger0(); return !gated() && f && f->began; }
bool Input::pointerHeld() { auto* f = finger0(); return !gated() && f && f->down; }
bool Input::pointerUp() { auto* f = finger0(); return !gated() && f && f->ended; }
Vec2 Input::pointerPosition() { auto* f = finger0(); return f ? f->pos : Vec2{}; }
const std::vector<Touch>& Input::touches() { return st().touches; }
// The pointer is good only until the next beginFrame() or reset(), which empty the list it points
// into.
const Touch* Input::touch(int id) {
    for (auto& t : st().touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}
bool Input::backPressed() { return !gated() && st().back; }

// The first caller in a frame gets the press and later ones get false, so one key press is not
// handled twice. backPressed() still reports it after it was taken.
bool Input::takeBack() {
    auto& S = st();
    if (!backPressed() || S.backTaken) return false;
    S.backTaken = true;
    return true;
}

void Input::setUntakenBack(std::function<void()> fn) { st().untakenBack = std::move(fn); }
const std::string& Input::typedText() { return st().typed; }
bool Input::backspacePressed() { return st().backspace; }
bool Input::enterPressed() { return st().enter; }

Vec3 Input::acceleration() {
    auto& S = st();
    Vec3 a = S.accel;
    a.x += S.keyTilt.x;
    a.y += S.keyTilt.y;
    a.z += S.keyTilt.z;
    // Odd counts push right and even ones left. After shake() sets 12 between frames, beginFrame()
    // lowers it first, so the frames see 11 (+2.5), 10 (-2.5) and so on down to 1, then rest.
    if (S.shakeFrames > 0) a.x += (S.shakeFrames % 2 ? 2.5f : -2.5f);
    return a;
}

void Input::install() {
    if (st().installed) return;
    st().installed = true;
    World::get().addHook(FramePhase::BeginFrame, [] { beginFrame(); });
    // After every update and step sequence: a back key nobody took.
    World::get().addHook(FramePhase::AfterUpdate, [] {
        // The handler is tested first, so without one the press is not marked as taken. takeBack()
        // also respects the gate, so a blocked back key does not get here.
        if (st().untakenBack && takeBack()) st().untakenBack();
    });
}

void Input::addFrameListener(std::function<void()> fn) { st().listeners.push_back(std::move(fn)); }
void Input::setTextEntry(bool on) { st().textEntry = on; }
bool Input::textEntry() { return st().textEntry; }

// Clears input state only. The listeners, the gate, the back handler and the installed flag stay,
// so the hooks are not added twice.
void Input::reset() {
    auto& S = st();
    S.queue.clear();
    S.fingers.clear();
    S.touches.clear();
    S.back = S.backspace = S.enter = false;
    S.backTaken = false;
    S.typed.clear();
    S.accel = {0, -1, 0};
    S.keyTilt = {};
    S.shakeFrames = 0;
    S.textEntry = false;
}

void Input::beginFrame() {
    auto& S = st();
    // 1. Forget last frame's edges; fingers released last frame are gone.
    for (auto it = S.fingers.begin(); it != S.fingers.end();) {
        // A released finger is kept for exactly one frame, so that pointerUp() and the Ended phase
        // can be seen.
        if (it->second.ended) {
            it = S.fingers.erase(it);
            continue;
        }
        it->second.began = it->second.moved = false;
        it->second.lastFramePos = it->second.pos;
        ++it;
    }
    S.back = S.backspace = S.enter = false;
    S.backTaken = false;
    S.typed.clear();
    if (S.shakeFrames > 0) --S.shakeFrames;

    // 2. Apply queued events in order. A release of a finger that came down
    // this frame waits for the next frame, with everything after it.
    while (!S.queue.empty()) {
        // A copy, because pop_front() may empty the vector that front() refers into.
        Event e = S.queue.front();
        if (e.kind == Kind::Up || e.kind == Kind::UpHere) {
            auto it = S.fingers.find(e.finger);
            if (it != S.fingers.end() && it->second.began) break;
        }
        if (e.kind == Kind::Down) {
            auto it = S.fingers.find(e.finger);
            // With Up and Down queued for a held finger, this frame shows the release; the next
            // one erases the finger and begins the new press.
            if (it != S.fingers.end() && it->second.ended) break;  // the old press ends first
        }
        // Popped only after both checks, so an event that has to wait is still at the front next
        // frame.
        S.queue.pop_front();
        switch (e.kind) {
            case Kind::Down: {
                Finger& f = S.fingers[e.finger];
                // A second press of a finger that is already down is ignored and keeps the first
                // press point.
                if (f.down) break;
                f.down = f.began = true;
                f.pos = f.press = f.lastFramePos = e.pos;
                break;
            }
            case Kind::Move: {
                auto it = S.fingers.find(e.finger);
                // Moves of a finger that is not down, such as a hovering mouse, are dropped.
                if (it != S.fingers.end() && it->second.down) {
                    it->second.pos = e.pos;
                    it->second.moved = true;
                }
                break;
            }
            case Kind::Up:
            case Kind::UpHere: {
                auto it = S.fingers.find(e.finger);
                if (it == S.fingers.end() || !it->second.down) break;
                if (e.kind == Kind::Up) it->second.pos = e.pos;
                it->second.down = false;
                it->second.ended = true;
                break;
            }
            case Kind::Back: S.back = true; break;
            case Kind::Text: S.typed += e.text; break;
            case Kind::Backspace: S.backspace = true; break;
            case Kind::Enter: S.enter = true; break;
        }
    }

    // 3. The touch list of this frame.
    S.touches.clear();
    for (auto& [id, f] : S.fingers) {
        Touch t;
        t.fingerId = id;
        t.position = f.pos;
        // Several moves in one frame add up: from x 10 by way of 14 to 21 gives a delta of 11.
        t.deltaPosition = f.pos - f.lastFramePos;
        t.pressPosition = f.press;
        // Began and Ended win over Moved, though their delta may still be non-zero. A finger that
        // moved and came back to the same point within the frame counts as Stationary.
        t.phase = f.began ? TouchPhase::Began
                  : f.ended ? TouchPhase::Ended
                  : (f.moved && !(t.deltaPosition == Vec2{})) ? TouchPhase::Moved
                                                               : TouchPhase::Stationary;
        S.touches.push_back(t);
    }

    // 4. Whoever routes events (the UI) reads the new state.
    for (size_t i = 0; i < S.listeners.size(); ++i) {
        auto fn = S.listeners[i];
        fn();
    }
}

namespace inject {
// Queued events show up at the next beginFrame(); one injected by a listener waits for the
// following frame.
void pointerDown(int finger, Vec2 p) { st().queue.push_back({Kind::Down, finger, p, {}}); }
void pointerMove(int finger, Vec2 p) { st().queue.push_back({Kind::Move, finger, p, {}}); }
void pointerUp(int finger, Vec2 p) { st().queue.push_back({Kind::Up, finger, p, {}}); }
void pointerUp(int finger) { st().queue.push_back({Kind::UpHere, finger, {}, {}}); }
void back() { st().queue.push_back({Kind::Back, 0, {}, {}}); }
// Bypasses the queue, so the new value is read at once, even in the middle of a frame.
void setAcceleration(Vec3 g) { st().accel = g; }
void text(const std::string& s) { st().queue.push_back({Kind::Text, 0, {}, s}); }
void backspace() { st().queue.push_back({Kind::Backspace, 0, {}, {}}); }
void enter() { st().queue.push_back({Kind::Enter, 0, {}, {}}); }
void setKeyTilt(Vec3 t) { st().keyTilt = t; }
void shake() { st().shakeFrames = 12; }
}  // namespace inject

}  // namespace ostrel::input
