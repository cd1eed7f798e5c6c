// The tween kinds: a getter, a setter and a blend between start and target.
#include "platform/tween/state.h"

namespace ostrel::tween {
namespace {
using detail::State;

// Exact at both ends, so a finished tween sits on its target.
inline float blend(float a, float b, float t) { return t == 0 ? a : t == 1 ? b : a + (b - a) * t; }
// Components are blended one by one. t is not clamped, so a curve that overshoots carries the
// value past its target: from 0 to 10 at 1.1 gives 11.
inline Vec2 blend(Vec2 a, Vec2 b, float t) { return {blend(a.x, b.x, t), blend(a.y, b.y, t)}; }
inline Vec3 blend(Vec3 a, Vec3 b, float t) { return {blend(a.x, b.x, t), blend(a.y, b.y, t), blend(a.z, b.z, t)}; }
inline Color blend(Color a, Color b, float t) {
    return {blend(a.r, b.r, t), blend(a.g, b.g, t), blend(a.b, b.b, t), blend(a.a, b.a, t)};
}

// One tween's value: where it started, where it goes, and how to read and
// write it. It lives in recycled memory beside the state, and the state's
// begin and apply hold only a pointer to it, small enough for std::function
// to keep without allocating: starting a tween during play allocates nothing.
template <class T, class Access>
struct Channel {
    // Any type with read() returning a T and write(T); Given, Of and Alpha below are the ones
    // used.
    Access access;
    T target{};
    // Holds T{} until begin runs, so begin has to come before the first apply.
    T from{};
    // The start value is read here rather than when the tween is made, so it is whatever the
    // property holds at that moment.
    void begin() { from = access.read(); }
    void apply(float p) { access.write(blend(from, target, p)); }
};

// The common path of all tween kinds: take a state, tie it to its owner, place a Channel beside
// it, connect the two and hand the state over to detail::add.
template <class T, class Access>
Handle make(GameObject* owner, float duration, Access access, T target) {
    auto s = detail::newState();
    s->target.reset(owner);
    // Remembers that an owner was given, which an empty target alone could not tell once that
    // owner is gone.
    s->owned = owner != nullptr;
    s->duration = duration;
    auto ch = std::allocate_shared<Channel<T, Access>>(blocks::Allocator<Channel<T, Access>>(),
                                                       Channel<T, Access>{std::move(access), target, T{}});
    // Taken before ch is moved from below. The lambdas do not own the Channel; s->channel keeps it
    // alive, so they must not be called after that is released.
    auto* c = ch.get();
    s->begin = [c] { c->begin(); };
    s->apply = [c](float p) { c->apply(p); };
    s->channel = std::move(ch);
    return detail::add(std::move(s));
}

// Access through functions given by the caller.
template <class T>
struct Given {
    // Either function may be empty: without a getter the tween starts from T{}, and without a
    // setter its steps do nothing.
    std::function<T()> get;
    std::function<void(T)> set;
    T read() const { return get ? get() : T{}; }
    void write(T v) const {
        if (set) set(v);
    }
};
// Wraps the two functions in a Given and passes on to the make above, which the shorter argument
// list selects.
template <class T>
Handle make(GameObject* owner, float duration, std::function<T()> get, std::function<void(T)> set, T target) {
    return make<T>(owner, duration, Given<T>{std::move(get), std::move(set)}, target);
}

// Access to a property of an object that stops working once it is gone.
template <class T>
struct Of {
    // Checked at every read and write, so a step after the object is gone has no effect.
    Ref<GameObject> ref;
    // Plain function pointers are enough because the lambdas passed in below capture nothing.
    T (*get)(GameObject&);
    void (*set)(GameObject&, T);
    T read() const { return ref ? get(*ref) : T{}; }
    void write(T v) const {
        if (ref) set(*ref, v);
    }
};
// Callers name T explicitly, since it cannot be deduced from a lambda; the lambdas then convert to
// function pointers.
template <class T>
Handle placed(GameObject* obj, float duration, T target, T (*read)(GameObject&), void (*write)(GameObject&, T)) {
    // Without an object no tween is added and the caller gets an empty Handle.
    if (!obj) return {};
    return make<T>(obj, duration, Of<T>{Ref<GameObject>(obj), read, write}, target);
}
}  // namespace

// The four forms of to differ only in the value type. The owner may be null here, unlike in the
// object tweens below.
Handle to(GameObject* o, float d, std::function<float()> g, std::function<void(float)> s, float t) {
    return make<float>(o, d, std::move(g), std::move(s), t);
}
Handle to(GameObject* o, float d, std::function<Vec2()> g, std::function<void(Vec2)> s, Vec2 t) {
    return make<Vec2>(o, d, std::move(g), std::move(s), t);
}
Handle to(GameObject* o, float d, std::function<Vec3()> g, std::function<void(Vec3)> s, Vec3 t) {
    return make<Vec3>(o, d, std::move(g), std::move(s), t);
}
Handle to(GameObject* o, float d, std::function<Color()> g, std::function<void(Color)> s, Color t) {
    return make<Color>(o, d, std::move(g), std::move(s), t);
}

// The getter returns the given start, so nothing is read from outside: from 0 to 10, set receives
// 2.5 at progress 0.25.
Handle value(GameObject* owner, float duration, float from, float target, std::function<void(float)> set) {
    return make<float>(owner, duration, [from] { return from; }, std::move(set), target);
}

// Sets all three coordinates at each step, so another tween moving the same object would be
// overwritten or overwrite it.
Handle move(GameObject* obj, float d, Vec3 t) {
    return placed<Vec3>(obj, d, t, [](GameObject& g) { return g.worldPosition(); },
                        [](GameObject& g, Vec3 v) { g.setWorldPosition(v); });
}
Handle moveX(GameObject* obj, float d, float x) {
    return placed<float>(obj, d, x, [](GameObject& g) { return g.worldPosition().x; },
                         [](GameObject& g, float v) {
                             // The position is read again at each step and only x replaced, so a
                             // moveY on the same object can run at the same time.
                             Vec3 p = g.worldPosition();
                             p.x = v;
                             g.setWorldPosition(p);
                         });
}
Handle moveY(GameObject* obj, float d, float y) {
    return placed<float>(obj, d, y, [](GameObject& g) { return g.worldPosition().y; },
                         [](GameObject& g, float v) {
                             // As in moveX, the other coordinates keep whatever they hold at this
                             // step.
                             Vec3 p = g.worldPosition();
                             p.y = v;
                             g.setWorldPosition(p);
                         });
}
Handle moveLocal(GameObject* obj, float d, Vec3 t) {
    return placed<Vec3>(obj, d, t, [](GameObject& g) { return g.transform().localPosition; },
                        [](GameObject& g, Vec3 v) { g.transform().localPosition = v; });
}
// Writes the one field in place, so y and z stay free for other tweens.
Handle moveLocalX(GameObject* obj, float d, float x) {
    return placed<float>(obj, d, x, [](GameObject& g) { return g.transform().localPosition.x; },
                         [](GameObject& g, float v) { g.transform().localPosition.x = v; });
}
Handle moveLocalY(GameObject* obj, float d, float y) {
    return placed<float>(obj, d, y, [](GameObject& g) { return g.transform().localPosition.y; },
                         [](GameObject& g, float v) { g.transform().localPosition.y = v; });
}
Handle scale(GameObject* obj, float d, Vec3 t) {
    return placed<Vec3>(obj, d, t, [](GameObject& g) { return g.transform().localScale; },
                        [](GameObject& g, Vec3 v) { g.transform().localScale = v; });
}
// Blends x and y only and leaves z as it is, while the Vec3 form sets all three. Each axis starts
// from its own value, so an uneven scale becomes even only at the end.
Handle scale(GameObject* obj, float d, float uniform) {
    return placed<Vec2>(obj, d, Vec2{uniform, uniform},
                        [](GameObject& g) { return g.transform().localScale.xy(); },
                        [](GameObject& g, Vec2 v) {
                            g.transform().localScale.x = v.x;
                            g.transform().localScale.y = v.y;
                        });
}
// Angles blend as plain numbers with no wrap at 360: a start of 350 and a target of 10 pass
// through 180 halfway.
Handle rotate(GameObject* obj, float d, float degrees) {
    return placed<float>(obj, d, degrees, [](GameObject& g) { return g.worldRotation(); },
                         [](GameObject& g, float v) { g.setWorldRotation(v); });
}
// Blends the angle the same way as rotate, but on the local rotation field.
Handle rotateLocal(GameObject* obj, float d, float degrees) {
    return placed<float>(obj, d, degrees, [](GameObject& g) { return g.transform().localRotation; },
                         [](GameObject& g, float v) { g.transform().localRotation = v; });
}

// Blends all four channels, alpha included; fade is the form for alpha alone.
Handle color(GameObject* owner, float d, std::function<Color()> get, std::function<void(Color)> set, Color t) {
    return make<Color>(owner, d, std::move(get), std::move(set), t);
}

// The alpha channel alone; the other channels are read fresh at every step,
// so a colour tween may run alongside.
struct Alpha {
    std::function<Color()> get;
    std::function<void(Color)> set;
    // Without a getter the start counts as fully opaque.
    float read() const { return get ? get().a : 1.0f; }
    void write(float a) const {
        // Both functions are needed, because a write first reads the colour it is about to change.
        if (!get || !set) return;
        Color c = get();
        c.a = a;
        set(c);
    }
};
// The Channel here blends a single float; Alpha turns it back into a whole colour at each write.
Handle fade(GameObject* owner, float d, std::function<Color()> get, std::function<void(Color)> set, float alpha) {
    return make<float>(owner, d, Alpha{std::move(get), std::move(set)}, alpha);
}

// Works just like the Vec2 form of to: the size is read through get when the tween begins, and
// width and height blend separately.
Handle resize(GameObject* owner, float d, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 size) {
    return make<Vec2>(owner, d, std::move(get), std::move(set), size);
}

}  // namespace ostrel::tween
