/*
 * Plays a precomputed zigzag of offsets over an object's position, rotation or scale as an
 * ordinary tween. The public calls build a path with shakePath or punchPath and hand it to
 * offsetTween, with a reader and a writer for one transform field. The runner then calls begin
 * once and apply with the progress of the cycle, which along turns into an offset. Because the
 * path ends at zero, the last apply writes the start value back.
 */
#include "platform/tween/shake.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/random.h"
#include "platform/tween/state.h"

namespace ostrel::tween {
namespace {
using detail::State;

// Offsets the shake passes through, evenly spaced in time; the first and
// the last are zero.
std::vector<Vec3> shakePath(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    // A vibrato of 10 over 0.5 seconds gives 5 segments and so 6 points. The floor of 2 keeps one
    // inner point even when vibrato or duration is zero or negative.
    int n = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0f, duration))));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<Vec3> path(static_cast<size_t>(n) + 1);
    float angle = Random::range(0.0f, 360.0f);
    for (int i = 1; i < n; ++i) {
        // With n = 5 the inner points are scaled by 0.8, 0.6, 0.4 and 0.2.
        float m = fadeOut ? 1.0f - static_cast<float>(i) / n : 1.0f;
        float a = angle * kDegToRad;
        float zSign = i % 2 ? 1.0f : -1.0f;
        // The angle covers only x and y, so z flips its sign from point to point instead.
        path[i] = {std::cos(a) * strength.x * m, std::sin(a) * strength.y * m, zSign * strength.z * m};
        // Roughly back the way it came, bent by up to `randomness`.
        angle += 180.0f + Random::range(-randomness, randomness);
    }
    return path;
}

std::vector<Vec3> punchPath(float duration, Vec3 punch, int vibrato, float elasticity) {
    int n = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0f, duration))));
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<Vec3> path(static_cast<size_t>(n) + 1);
    for (int i = 1; i < n; ++i) {
        // Counting from i - 1 gives the first swing full strength: with n = 4 and elasticity 0.5
        // the factors are 1, -0.375 and 0.5.
        float m = 1.0f - static_cast<float>(i - 1) / n;
        path[i] = punch * (i % 2 ? m : -m * elasticity);
    }
    return path;
}

Vec3 along(const std::vector<Vec3>& path, float p) {
    int segments = static_cast<int>(path.size()) - 1;
    float f = std::clamp(p, 0.0f, 1.0f) * segments;
    // At p = 1, f equals the segment count; the cap keeps path[i + 1] inside the vector, and t = 1
    // then yields the last point.
    int i = std::min(static_cast<int>(f), segments - 1);
    float t = f - i;
    return path[i] + (path[i + 1] - path[i]) * t;
}

// Runs an offset path over a value of the object: start + offset.
Handle offsetTween(GameObject* obj, float duration, std::vector<Vec3> path, std::function<Vec3(GameObject&)> read,
                   std::function<void(GameObject&, Vec3)> write) {
    if (!obj) return {};
    auto s = std::make_shared<State>();
    Ref<GameObject> ref(obj);
    s->target = ref;
    s->owned = true;
    s->duration = duration;
    // Replaces the OutQuad default, so the points stay evenly spaced in time.
    s->ease = Ease::Linear;
    // Shared by both closures: begin fills it once any delay is over, and apply adds the offsets
    // to it.
    auto origin = std::make_shared<Vec3>();
    s->begin = [origin, ref, read] {
        if (ref) *origin = read(*ref);
    };
    // Writes start plus offset rather than adding to the current value, so steps do not
    // accumulate; changes made elsewhere to the same field meanwhile are overwritten.
    s->apply = [origin, ref, write, path = std::move(path)](float p) {
        if (ref) write(*ref, *origin + along(path, p));
    };
    return detail::add(std::move(s));
}

Vec3 localPos(GameObject& g) { return g.transform().localPosition; }
void setLocalPos(GameObject& g, Vec3 v) { g.transform().localPosition = v; }
}  // namespace

Handle shakePosition(GameObject* obj, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return shakePosition(obj, duration, Vec3{strength, strength, 0}, vibrato, randomness, fadeOut);
}

Handle shakePosition(GameObject* obj, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return offsetTween(obj, duration, shakePath(duration, strength, vibrato, randomness, fadeOut), localPos,
                       setLocalPos);
}

Handle shakeCamera(GameObject* camera, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return shakePosition(camera, duration, Vec3{strength, strength, 0}, vibrato, randomness, fadeOut);
}

Handle shakeRotation(GameObject* obj, float duration, float degrees, int vibrato, float randomness, bool fadeOut) {
    // The x of a planar path swings from side to side.
    return offsetTween(
        obj, duration, shakePath(duration, Vec3{degrees, 0, 0}, vibrato, randomness, fadeOut),
        [](GameObject& g) { return Vec3{g.transform().localRotation, 0, 0}; },
        [](GameObject& g, Vec3 v) { g.transform().localRotation = v.x; });
}

// A z strength of 0 holds the z scale at its start value.
Handle shakeScale(GameObject* obj, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return offsetTween(obj, duration, shakePath(duration, Vec3{strength, strength, 0}, vibrato, randomness, fadeOut),
                       [](GameObject& g) { return g.transform().localScale; },
                       [](GameObject& g, Vec3 v) { g.transform().localScale = v; });
}

Handle punchScale(GameObject* obj, float duration, Vec3 punch, int vibrato, float elasticity) {
    return offsetTween(obj, duration, punchPath(duration, punch, vibrato, elasticity),
                       [](GameObject& g) { return g.transform().localScale; },
                       [](GameObject& g, Vec3 v) { g.transform().localScale = v; });
}

}  // namespace ostrel::tween
