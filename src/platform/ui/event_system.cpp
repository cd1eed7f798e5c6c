// Hit testing and the routing of presses and drags to the handlers.
#include <algorithm>

#include "platform/engine/flat_map.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/harness_access.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_input.h"

namespace ostrel::ui {
namespace {

std::vector<std::function<GameObject*(Vec2)>>& pickers() {
    static std::vector<std::function<GameObject*(Vec2)>> p;
    return p;
}

// Topmost raycast target under p (canvas space, y up) in this subtree.
GameObject* raycastNode(GameObject* o, const Affine2& parent, Vec2 p) {
    // Works depth first from the front: children are asked before the object itself, and the first
    // hit ends the search. An inactive object, or a group that does not block raycasts, takes its
    // whole subtree out of the search.
    if (!o->activeSelf() || o->destroyed()) return nullptr;
    Affine2 m = parent * o->transform().localMatrix();
    if (auto* g = o->get<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts) return nullptr;
    auto* rt = o->get<RectTransform>();
    // The point is brought into the element's own space instead of turning the rectangle, so
    // rotated elements are tested exactly.
    bool inside = rt && rt->rect().contains(m.inverse().apply(p));
    auto* mask = o->get<Mask>();
    // Outside an enabled mask the children are skipped, since they are clipped there. Without a
    // mask they are asked even when the point is outside the parent, because children may stick
    // out.
    if (!(mask && mask->enabled() && !inside)) {
        // Later children draw on top, so they are asked first.
        const auto& kids = o->children();
        for (size_t i = kids.size(); i-- > 0;)
            if (GameObject* hit = raycastNode(kids[i].get(), m, p)) return hit;
    }
    if (inside)
        for (auto& c : o->components())
            if (auto* gr = dynamic_cast<Graphic*>(c.get()); gr && gr->enabled() && gr->raycastTarget) return o;
    return nullptr;
}

template <class Want>
PointerHandler* handlerOn(GameObject* o, Want want) {
    // Takes the first component, in component order, that is active and wants this kind of event;
    // later ones on the same object get nothing.
    for (auto& c : o->components()) {
        auto* h = dynamic_cast<PointerHandler*>(c.get());
        if (h && c->isActiveAndEnabled() && want(*h)) return h;
    }
    return nullptr;
}

// Nearest object from o upward whose handler wants presses (or drags).
GameObject* handlerObject(GameObject* o, bool drag) {
    for (; o; o = o->parent())
        if (handlerOn(o, [drag](PointerHandler& h) { return drag ? h.handlesDrag() : h.handlesPress(); })) return o;
    return nullptr;
}

// Goes from the last sorted sprite to the first. A sprite with no handler on it or its parents is
// passed over and does not shield those behind it. The added pickers are asked last, in the order
// they were added.
GameObject* pickWorld(Vec2 canvasPoint) {
    render::Camera* cam = render::Camera::main();
    if (!cam) return nullptr;
    Vec3 w = cam->canvasToWorld(canvasPoint);
    const auto& sprites = render::sortedSprites();
    for (size_t i = sprites.size(); i-- > 0;) {
        auto* s = sprites[i];
        if (!s->raycastTarget || !s->containsWorldPoint({w.x, w.y})) continue;
        GameObject* o = &s->gameObject();
        if (handlerObject(o, false) || handlerObject(o, true)) return o;
    }
    for (auto& p : pickers())
        if (GameObject* o = p({w.x, w.y})) return o;
    return nullptr;
}

// What is remembered of one finger between frames. pressPos stays where the touch began and
// measures the drag threshold; lastPos follows the finger and gives the delta. The objects are
// read through get() and checked before use, because a handler may have removed them in the
// meantime.
struct FingerState {
    Ref<GameObject> press, drag;
    bool dragging = false;
    bool eligibleForClick = false;
    Vec2 pressPos, lastPos;
};
FlatMap<int, FingerState>& fingers() {
    static FlatMap<int, FingerState> f;
    return f;
}

template <class F>
void send(GameObject* o, bool drag, F&& call) {
    if (!o) return;
    // The handler is looked up again for each event, so one disabled since the press receives
    // nothing more.
    auto* h = handlerOn(o, [drag](PointerHandler& x) { return drag ? x.handlesDrag() : x.handlesPress(); });
    if (h) call(*h);
}

PointerEvent eventFor(const input::Touch& t, const FingerState& f, GameObject* target) {
    PointerEvent e;
    e.finger = t.fingerId;
    e.position = t.position;
    // Measured against the previous frame, so events have to be built before routeInput moves
    // lastPos on.
    e.delta = t.position - f.lastPos;
    e.pressPosition = f.pressPos;
    e.target = target;
    e.dragging = f.dragging;
    return e;
}

void beginDrag(const input::Touch& t, FingerState& f) {
    // Set before the event is built, so that onBeginDrag already sees dragging as true.
    f.dragging = true;
    GameObject* d = f.drag.get();
    PointerEvent e = eventFor(t, f, d);
    send(d, true, [&](PointerHandler& h) { h.onBeginDrag(e); });
    // A drag that another object takes ends the press: no click follows.
    if (f.press.get() && f.press.get() != d) {
        // The pressed object still gets its onPointerUp, so a button does not stay held down while
        // its list scrolls. When one object owns both press and drag, the press is kept and a
        // click can still follow.
        PointerEvent up = eventFor(t, f, f.press.get());
        send(f.press.get(), false, [&](PointerHandler& h) { h.onPointerUp(up); });
        f.press = nullptr;
        f.eligibleForClick = false;
    }
}
}  // namespace

Vec3 PointerEvent::worldPosition() const {
    render::Camera* cam = render::Camera::main();
    return cam ? cam->canvasToWorld(position) : Vec3{position.x, position.y, 0};
}

void addWorldPicker(std::function<GameObject*(Vec2)> p) { pickers().push_back(std::move(p)); }

namespace {
GameObject* raycastUi(Vec2 canvasPoint) {
    const auto& canvases = updateLayout();
    // Touches count y from the top, the layout from the bottom: on a canvas 1280 high, y 100
    // becomes 1180. Canvases are then tried from the last, the topmost, to the first.
    Vec2 p{canvasPoint.x, render::Display::canvasSize().y - canvasPoint.y};
    for (size_t i = canvases.size(); i-- > 0;)
        if (GameObject* hit = raycastNode(&canvases[i]->gameObject(), Affine2{}, p)) return hit;
    return nullptr;
}

}  // namespace

// The UI comes first, and a UI raycast target hides the world behind it even when it has no
// handler.
GameObject* hitTest(Vec2 canvasPoint) {
    if (GameObject* ui = raycastUi(canvasPoint)) return ui;
    return pickWorld(canvasPoint);
}

GameObject* pick(Vec2 canvasPoint) { return hitTest(canvasPoint); }

// Runs once per input frame. A touch that begins picks its press and drag owners, and they stay
// the same until release wherever the finger goes. Later frames feed those owners, and a final
// pass drops fingers that input no longer knows.
void routeInput() {
    auto& all = fingers();
    for (const input::Touch& t : input::Input::touches()) {
        if (t.phase == input::TouchPhase::Began) {
            FingerState f;
            f.pressPos = f.lastPos = t.position;
            GameObject* hit = pick(t.position);
            GameObject* press = handlerObject(hit, false);
            GameObject* drag = handlerObject(hit, true);
            // A tap elsewhere takes the focus from a text input.
            if (TextInput* focused = TextInput::focused(); focused && &focused->gameObject() != press)
                focused->deactivate();
            f.press = press;
            f.drag = drag;
            f.eligibleForClick = press != nullptr;
            all[t.fingerId] = f;
            // From here on the stored state is used, not the local copy, because beginDrag changes
            // it.
            FingerState& fs = all[t.fingerId];
            if (press) {
                PointerEvent e = eventFor(t, fs, press);
                send(press, false, [&](PointerHandler& h) { h.onPointerDown(e); });
            }
            if (drag) {
                bool immediate = false;
                // A handler that wants no threshold gets its onBeginDrag in the frame of the
                // press, with a delta of zero.
                send(drag, true, [&](PointerHandler& h) { immediate = !h.useDragThreshold(); });
                if (immediate) beginDrag(t, fs);
            }
            continue;
        }
        auto it = all.find(t.fingerId);
        // A finger held down through a scene change was forgotten by the load listener; its later
        // moves and release do nothing in the new scene.
        if (it == all.end()) continue;
        FingerState& f = it->second;
        bool moved = !(t.position == f.lastPos);
        // The distance is taken from the press point, so slow movement adds up over frames. In the
        // frame that crosses the threshold onBeginDrag is followed at once by onDrag.
        if (f.drag.get() && !f.dragging && (t.position - f.pressPos).length() >= kDragThreshold) beginDrag(t, f);
        if (f.dragging && moved && f.drag.get()) {
            PointerEvent e = eventFor(t, f, f.drag.get());
            send(f.drag.get(), true, [&](PointerHandler& h) { h.onDrag(e); });
        }
        if (t.phase == input::TouchPhase::Ended) {
            // The order at release is onPointerUp, then the click, then onEndDrag.
            if (GameObject* p = f.press.get()) {
                PointerEvent e = eventFor(t, f, p);
                send(p, false, [&](PointerHandler& h) { h.onPointerUp(e); });
                // The click goes to the pressed object only if the release is over it too.
                if (f.eligibleForClick && handlerObject(pick(t.position), false) == p)
                    send(p, false, [&](PointerHandler& h) { h.onPointerClick(e); });
            }
            if (f.dragging && f.drag.get()) {
                PointerEvent e = eventFor(t, f, f.drag.get());
                send(f.drag.get(), true, [&](PointerHandler& h) { h.onEndDrag(e); });
            }
            // Ends the use of f, which refers into the erased entry; hence the continue before
            // lastPos is written.
            all.erase(it);
            continue;
        }
        f.lastPos = t.position;
    }
    // Fingers that vanished without a release (input reset) are dropped.
    for (auto it = all.begin(); it != all.end();)
        it = input::Input::touch(it->first) ? std::next(it) : all.erase(it);
}

void install() {
    // Repeated calls do nothing. Otherwise the listeners would be added twice and each touch
    // routed twice.
    static bool done = false;
    if (done) return;
    done = true;
    render::registerResourceLoaders();
    input::Input::install();
    input::Input::addFrameListener([] { routeInput(); });
    render::addLayer(100, [] { drawCanvases(); });
    // A new scene starts with no text being edited and no finger on anything.
    Scenes::addLoadListener([](const std::string&, bool before) {
        // The listener is told of a load twice, before and after; the clean-up belongs before,
        // while the old scene's text input can still be deactivated.
        if (!before) return;
        if (TextInput* t = TextInput::focused()) t->deactivate();
        input::Input::setTextEntry(false);
        fingers().clear();
    });
}

}  // namespace ostrel::ui
