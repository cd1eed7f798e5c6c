// Tweens: a value of an object driven from where it is to a target over a
// duration with an easing, advanced once a frame after the updates. Options
// chain on the returned handle:
//
//   tween::move(panel, 0.4f, {0, 2, 0}).ease(Ease::OutBack).delay(0.1f)
//       .onComplete([this] { showButtons(); });
//
// The start value is read when the tween starts (after its delay). A tween
// ends with its object: when the object is destroyed its tweens are dropped
// without their callbacks. Scaled tweens stand still at time scale 0. The
// easing is OutQuad unless set.
#pragma once
#include <functional>
#include <memory>

#include "platform/engine/object.h"
#include "platform/engine/types.h"
#include "platform/tween/ease.h"

namespace ostrel::tween {

namespace detail {
struct State;
}

enum class LoopType {
    Restart,  // every cycle runs from the start value to the target
    Yoyo,     // cycles go there and back
};

class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<detail::State> s) : s_(std::move(s)) {}

    Handle& ease(Ease e);
    Handle& delay(float seconds);
    // Runs when the tween reaches its end or is completed; not when it is
    // killed or its object dies.
    Handle& onComplete(std::function<void()> fn);
    // Number of cycles; -1 repeats for ever.
    Handle& loops(int count, LoopType type = LoopType::Restart);
    // Runs on the unscaled clock: moves on while the time scale is 0.
    Handle& unscaled(bool on = true);

    bool active() const;  // still running (or waiting for its delay)
    void complete();      // jumps to the end value and calls onComplete
    void kill();          // stops where it is

private:
    std::weak_ptr<detail::State> s_;
};

// Generic tweens of a value reached through a getter and a setter. The
// object owns the tween (it dies with it, complete/kill find it by it); it
// may be null, in which case the tween ends at the next scene load.
Handle to(GameObject* owner, float duration, std::function<float()> get, std::function<void(float)> set,
          float target);
Handle to(GameObject* owner, float duration, std::function<Vec2()> get, std::function<void(Vec2)> set,
          Vec2 target);
Handle to(GameObject* owner, float duration, std::function<Vec3()> get, std::function<void(Vec3)> set,
          Vec3 target);
Handle to(GameObject* owner, float duration, std::function<Color()> get, std::function<void(Color)> set,
          Color target);
// A plain number from one value to another, handed to a setter.
Handle value(GameObject* owner, float duration, float from, float target, std::function<void(float)> set);

// Placement (positions in world units, rotations in degrees about z; the
// rotation runs through the numbers in between, so 0 to 360 is a full turn).
Handle move(GameObject* obj, float duration, Vec3 worldTarget);
Handle moveX(GameObject* obj, float duration, float worldX);
Handle moveY(GameObject* obj, float duration, float worldY);
Handle moveLocal(GameObject* obj, float duration, Vec3 localTarget);
Handle moveLocalX(GameObject* obj, float duration, float localX);
Handle moveLocalY(GameObject* obj, float duration, float localY);
Handle scale(GameObject* obj, float duration, Vec3 localScale);
Handle scale(GameObject* obj, float duration, float uniform);  // x and y; z is left as it is
Handle rotate(GameObject* obj, float duration, float worldDegrees);
Handle rotateLocal(GameObject* obj, float duration, float localDegrees);

// Colour and size of things this module does not know (images, texts, UI
// rectangles): the caller passes their accessors.
Handle color(GameObject* owner, float duration, std::function<Color()> get, std::function<void(Color)> set,
             Color target);
// Alpha only; the colour's other channels are left to whoever sets them.
Handle fade(GameObject* owner, float duration, std::function<Color()> get, std::function<void(Color)> set,
            float alpha);
Handle resize(GameObject* owner, float duration, std::function<Vec2()> get, std::function<void(Vec2)> set,
              Vec2 size);

// Every tween of an object: complete jumps them to their end values (with
// their callbacks), kill stops them where they are. Both return how many.
int complete(GameObject* obj);
int kill(GameObject* obj, bool completeFirst = false);
void killAll();
bool isTweening(GameObject* obj);
int runningCount();

}  // namespace ostrel::tween
