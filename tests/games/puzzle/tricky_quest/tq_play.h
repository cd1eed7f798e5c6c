// Plays a Tricky Quest level's "solve" lines through the normal input path
// (fingers, the accelerometer, typing), frame by frame.
#pragma once
#include <string>

#include "games/puzzle/tricky_quest/tq_format.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/ui/harness_access.h"
#include "platform/ui/rect_transform.h"

namespace ostrel::test {

// Replays a plan's solve steps on a live level: names are looked up under the root, turned into
// screen points and sent to the injected pointers, accelerometer or text field while the world is
// stepped. play() takes the steps in order and stops at the first object it cannot find. Points
// are worked out when a step runs, so objects moved by earlier steps are hit where they are now.
// Input left on by one step, such as a finger after "down", carries over to the next.
class SolutionPlayer {
public:
    explicit SolutionPlayer(GameObject* levelRoot) : root_(levelRoot) {}

    // False, with the reason, when a step names an object the level lacks.
    bool play(const tricky::LevelPlan& plan, std::string& why) {
        for (const tricky::SolveStep& s : plan.solve) {
            const auto& a = s.args;
            if (s.action == "tap") {
                // The count is optional: "tap A 12" taps twelve times, "tap A" once.
                int times = a.size() > 1 ? std::stoi(a[1]) : 1;
                for (int i = 0; i < times; ++i) {
                    Vec2 p;
                    // Looked up again for each tap, since the tap before may have moved the
                    // object.
                    if (!at(a[0], p, why)) return false;
                    input::inject::pointerDown(0, p);
                    // A frame has to pass between down and up, so that the level sees the finger
                    // pressed.
                    step(1);
                    input::inject::pointerUp(0, p);
                    step(2);
                }
            } else if (s.action == "hold") {
                Vec2 p;
                if (!at(a[0], p, why)) return false;
                input::inject::pointerDown(0, p);
                step(seconds(a[1]));
                input::inject::pointerUp(0, p);
                step(2);
            } else if (s.action == "drag" || s.action == "dragby") {
                Vec2 from, to;
                if (!at(a[0], from, why)) return false;
                if (s.action == "drag") {
                    if (!at(a[1], to, why)) return false;
                } else {
                    // The offset is in screen points, where y grows upwards, so a positive second
                    // number drags up.
                    to = from + Vec2{std::stof(a[1]), std::stof(a[2])};
                }
                slide({from}, {to});
            } else if (s.action == "drag2") {
                Vec2 a0, to0, a1, to1;
                // Names come in pairs of start and end: finger 0 goes from the first to the
                // second, finger 1 from the third to the fourth. All four are found before a
                // finger goes down.
                if (!at(a[0], a0, why) || !at(a[1], to0, why) || !at(a[2], a1, why) || !at(a[3], to1, why))
                    return false;
                slide({a0, a1}, {to0, to1});
            } else if (s.action == "down" || s.action == "up") {
                Vec2 p;
                // For "up" this is where the object is now, which may differ from where "down"
                // pressed it.
                if (!at(a[0], p, why)) return false;
                if (s.action == "down")
                    input::inject::pointerDown(0, p);
                else
                    input::inject::pointerUp(0, p);
                step(2);
            } else if (s.action == "tilt") {
                // Stays in force after the step, unlike "turn", which ends by setting (0, -1, 0).
                input::inject::setAcceleration({std::stof(a[0]), std::stof(a[1]), std::stof(a[2])});
                step(2);
            } else if (s.action == "press2") {
                Vec2 held, tapped;
                if (!at(a[0], held, why) || !at(a[1], tapped, why)) return false;
                input::inject::pointerDown(0, held);
                // Finger 0 is given three frames to register as held before finger 1 taps, and is
                // released last.
                step(3);
                input::inject::pointerDown(1, tapped);
                step(1);
                input::inject::pointerUp(1, tapped);
                step(2);
                input::inject::pointerUp(0, held);
                step(2);
            } else if (s.action == "shake") {
                input::inject::shake();
                step(14);
            } else if (s.action == "turn") {
                input::inject::setAcceleration({std::stof(a[0]), std::stof(a[1]), std::stof(a[2])});
                step(seconds(a[3]));
                input::inject::setAcceleration({0, -1, 0});
                step(1);
            } else if (s.action == "type") {
                GameObject* o = find(a[0], why);
                if (!o) return false;
                ui::typeInto(o, a[1]);
                step(1);
            } else if (s.action == "wait") {
                step(seconds(a[0]));
            }
        }
        return true;
    }

    static void step(int n) {
        for (int i = 0; i < n; ++i) World::get().step(1.0 / 120);
    }

private:
    // Seconds as text to frames at 120 per second: "0.5" gives 60. Fractions are cut off, and the
    // minimum of 1 makes even "0" run a frame.
    static int seconds(const std::string& s) { return std::max(1, int(std::stof(s) * 120)); }

    GameObject* find(const std::string& name, std::string& why) {
        GameObject* o = root_->findDeep(name);
        if (!o) why = "no object '" + name + "' in the level";
        return o;
    }
    // The object's centre on the screen (canvas units, y down).
    bool at(const std::string& name, Vec2& out, std::string& why) {
        GameObject* o = find(name, why);
        if (!o) return false;
        ui::RectTransform* r = ui::rectOf(o);
        render::Rect box = r->rect();
        Vec2 c = r->canvasMatrix().apply(box.center());
        // Canvas y runs down and pointer y runs up: on a canvas 1000 high, a centre at y 200
        // becomes 800.
        out = {c.x, render::Display::canvasSize().y - c.y};
        return true;
    }
    // Fingers from where they are to where they go, in 30 frames.
    static void slide(std::vector<Vec2> from, std::vector<Vec2> to) {
        // All fingers go down before the next frame, so a two-finger drag starts as one gesture.
        for (size_t f = 0; f < from.size(); ++f) input::inject::pointerDown(int(f), from[f]);
        step(1);
        constexpr int kSteps = 30;
        for (int i = 1; i <= kSteps; ++i) {
            // Runs from 1/30 to 1, so the last move arrives at the target.
            float k = float(i) / kSteps;
            for (size_t f = 0; f < from.size(); ++f)
                input::inject::pointerMove(int(f), from[f] + (to[f] - from[f]) * k);
            step(1);
        }
        // One more frame at the target before the release, so the drop happens with the fingers at
        // rest.
        step(1);
        for (size_t f = 0; f < from.size(); ++f) input::inject::pointerUp(int(f), to[f]);
        step(2);
    }

    GameObject* root_;
};

}  // namespace ostrel::test
