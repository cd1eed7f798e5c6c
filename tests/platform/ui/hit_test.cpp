// Which element a tap reaches, and when buttons fire.
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/harness_access.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"
#include "ui_fixture.h"

namespace ostrel::test {
namespace {

using ui::rectOf;

// The canvas is made after UiTest::SetUp because that call resets the world, and an object made
// earlier would be lost. Nothing here deletes the pointer. Points in these tests are canvas units
// with the centre at (360, 640) and y growing downward.
class HitTest : public UiTest {
protected:
    GameObject* canvas = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        canvas = ui::makeCanvas("Canvas");
    }
};

// A 300 x 40 bar reaches 150 from its centre along its length and 20 across. A tap 120 to the side
// is inside and one 120 below is outside, until a quarter turn swaps the two.
TEST_F(HitTest, RotationTurnsTheHitArea) {
    GameObject* bar = ui::makeImage(canvas, "Bar", Color{1, 1, 1, 1}, {300, 40});
    EXPECT_EQ(ui::hitTest({360 + 120, 640}), bar);
    EXPECT_EQ(ui::hitTest({360, 640 + 120}), nullptr);

    bar->transform().localRotation = 90;
    EXPECT_EQ(ui::hitTest({360 + 120, 640}), nullptr);
    EXPECT_EQ(ui::hitTest({360, 640 + 120}), bar);

    // Turned 45 degrees inside a scaled parent: along the diagonal only.
    GameObject* holder = GameObject::create("Holder", canvas);
    rectOf(holder)->setSize({10, 10});
    // The parent's scale has to count as well: the 300 x 40 bar covers 600 x 80, so it reaches 300
    // from the centre. Unscaled it would reach 150, and the tap at 212 below would miss.
    holder->transform().localScale = {2, 2, 1};
    bar->setParent(holder, false);
    bar->transform().localRotation = 45;
    EXPECT_EQ(ui::hitTest({360 + 150, 640 - 150}), bar);  // 212 along the diagonal, within 300
    // The same 212 units, but square to the bar, where it reaches only 40.
    EXPECT_EQ(ui::hitTest({360 + 150, 640 + 150}), nullptr);
}

// Front is made after Back under the same parent, so it lies on top. Each switch that takes Front
// out of the hit test is put back before the next is tried, so each result has a single cause.
TEST_F(HitTest, GroupsMasksAndTargetsDecideWhatIsHit) {
    GameObject* back = ui::makeImage(canvas, "Back", Color{1, 1, 1, 1}, {400, 400});
    GameObject* front = ui::makeImage(canvas, "Front", Color{1, 1, 1, 1}, {200, 200});
    EXPECT_EQ(ui::hitTest({360, 640}), front);

    auto* group = front->add<ui::CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(ui::hitTest({360, 640}), back);
    group->blocksRaycasts = true;
    front->get<ui::Image>()->raycastTarget = false;
    EXPECT_EQ(ui::hitTest({360, 640}), back);
    front->get<ui::Image>()->raycastTarget = true;
    front->setActive(false);
    EXPECT_EQ(ui::hitTest({360, 640}), back);
    front->setActive(true);

    // A child outside its mask is not there for taps.
    GameObject* masked = ui::makeImage(front, "Masked", Color{1, 1, 1, 1}, {50, 50});
    // Front ends 100 from the centre and Masked spans 125 to 175, so the child lies wholly outside
    // its parent but still over Back, which reaches 200. It is hit there until Front gets a mask;
    // then the tap falls through to Back.
    rectOf(masked)->setPosition({150, 0});
    EXPECT_EQ(ui::hitTest({360 + 150, 640}), masked);
    front->add<ui::Mask>();
    EXPECT_EQ(ui::hitTest({360 + 150, 640}), back);

    // A later canvas with a higher order is on top of everything.
    GameObject* top = ui::makeCanvas("Top", 5);
    GameObject* cover = ui::makeImage(top, "Cover", Color{1, 1, 1, 1}, {100, 100});
    EXPECT_EQ(ui::hitTest({360, 640}), cover);
}

// The button callbacks hold references to these counters, which live in the test body, so frames
// that can click must run before the body ends.
struct Clicks {
    int a = 0, b = 0;
};

// Canvases stack by sorting order, then by their place in the hierarchy;
// the topmost takes the tap.
TEST_F(HitTest, CanvasesStackBySortingOrderThenHierarchy) {
    // Top is made before Later yet must be listed last, so creation order alone cannot decide.
    // Canvas and Later both take the default sorting order and are told apart by hierarchy.
    GameObject* top = ui::makeCanvas("Top", 5);
    GameObject* later = ui::makeCanvas("Later");
    GameObject* inside = ui::makeCanvas("Inside");
    inside->setParent(later, false);  // a canvas inside another is not a stack of its own
    for (GameObject* c : {canvas, later, top}) ui::makeImage(c, c->name() + "Image", Color{1, 1, 1, 1}, {100, 100});
    std::vector<std::string> order;
    for (ui::Canvas* c : ui::Canvas::ordered()) order.push_back(c->gameObject().name());
    EXPECT_EQ(order, (std::vector<std::string>{"Canvas", "Later", "Top"}));
    EXPECT_EQ(ui::hitTest({360, 640})->name(), "TopImage");
    top->setActive(false);
    EXPECT_EQ(ui::hitTest({360, 640})->name(), "LaterImage");
}

TEST_F(HitTest, ButtonFiresOnReleaseOverTheButtonItWasPressedOn) {
    Clicks n;
    GameObject* a = ui::makeButton(canvas, "A()", "A", [&] { ++n.a; });
    GameObject* b = ui::makeButton(canvas, "B()", "B", [&] { ++n.b; });
    rectOf(a)->setPosition({0, 200});
    rectOf(b)->setPosition({0, -200});
    // The centres are read once the buttons are placed and then reused, so nothing below may move
    // a button. screenCenterOf returns an optional that must hold a value to be dereferenced.
    Vec2 pa = *ui::screenCenterOf(a), pb = *ui::screenCenterOf(b);

    // The press alone does nothing; the release does.
    input::inject::pointerDown(0, pa);
    // Injected input is queued and takes effect when the world steps, so a frame has to run before
    // the result is checked.
    frames();
    EXPECT_EQ(n.a, 0);
    EXPECT_TRUE(a->get<ui::Button>()->pressed());
    input::inject::pointerUp(0, pa);
    frames();
    EXPECT_EQ(n.a, 1);

    // Pressed on A, released on B: neither.
    input::inject::pointerDown(0, pa);
    frames();
    // The move gets a frame of its own, so the pointer is already over B when the release arrives,
    // and B must still not take it as a click.
    input::inject::pointerMove(0, pb);
    frames();
    input::inject::pointerUp(0, pb);
    frames();
    EXPECT_EQ(n.a, 1);
    EXPECT_EQ(n.b, 0);

    // Pressed on nothing, released on B: nothing.
    input::inject::pointerDown(0, {40, 40});
    frames();
    input::inject::pointerUp(0, pb);
    frames();
    EXPECT_EQ(n.b, 0);

    // A press and release queued before one frame still land in two frames.
    input::inject::pointerDown(0, pb);
    input::inject::pointerUp(0, pb);
    frames();
    EXPECT_EQ(n.b, 0);
    frames();
    EXPECT_EQ(n.b, 1);

    // Disabled directly or through a group: no click.
    b->get<ui::Button>()->interactable = false;
    // The count is checked after both refused taps and must still be 1. The group is switched off
    // before the button is switched on again, so one flag blocks each tap. The last tap at the
    // same point raises the count to 2, which shows that the flags stopped the others and not a
    // bad position.
    tap(pb);
    canvas->add<ui::CanvasGroup>()->interactable = false;
    b->get<ui::Button>()->interactable = true;
    tap(pb);
    EXPECT_EQ(n.b, 1);
    canvas->get<ui::CanvasGroup>()->interactable = true;
    tap(pb);
    EXPECT_EQ(n.b, 2);
}

// Each pointer id keeps its own pressed button, and presses of different pointers can land in the
// same frame. Lifting pointer 1 fires B and leaves A waiting for pointer 0.
TEST_F(HitTest, TwoFingersPressTwoButtonsAtOnce) {
    Clicks n;
    GameObject* a = ui::makeButton(canvas, "A()", "A", [&] { ++n.a; });
    GameObject* b = ui::makeButton(canvas, "B()", "B", [&] { ++n.b; });
    rectOf(a)->setPosition({0, 200});
    rectOf(b)->setPosition({0, -200});
    Vec2 pa = *ui::screenCenterOf(a), pb = *ui::screenCenterOf(b);
    input::inject::pointerDown(0, pa);
    input::inject::pointerDown(1, pb);
    frames();
    EXPECT_TRUE(a->get<ui::Button>()->pressed());
    EXPECT_TRUE(b->get<ui::Button>()->pressed());
    input::inject::pointerUp(1, pb);
    frames();
    EXPECT_EQ(n.b, 1);
    EXPECT_EQ(n.a, 0);
    input::inject::pointerUp(0, pa);
    frames();
    EXPECT_EQ(n.a, 1);
}

TEST_F(HitTest, TapOnTheLabelReachesTheButton) {
    int clicks = 0;
    GameObject* b = ui::makeButton(canvas, "Go()", "Go", [&] { ++clicks; });
    // With the label as a target, the hit is the text and not the button, which the next check
    // confirms. The click then has to pass from the text to the button above it.
    b->find("Text")->get<ui::Text>()->raycastTarget = true;
    EXPECT_EQ(ui::hitTest(*ui::screenCenterOf(b)), b->find("Text"));
    tap(*ui::screenCenterOf(b));
    EXPECT_EQ(clicks, 1);
}

// Writes down the handler calls in the order they arrive, so a test can compare the whole sequence
// with one list.
class Dragged : public Behaviour<Dragged, "Dragged">, public ui::DragHandler {
public:
    std::vector<std::string> calls;
    Vec3 lastWorld;
    void onPointerDown(ui::PointerEvent&) override { calls.push_back("down"); }
    void onPointerUp(ui::PointerEvent&) override { calls.push_back("up"); }
    void onPointerClick(ui::PointerEvent&) override { calls.push_back("click"); }
    void onBeginDrag(ui::PointerEvent&) override { calls.push_back("begin"); }
    void onDrag(ui::PointerEvent& e) override {
        // A run of drag calls is kept as one entry, so the expected list does not depend on the
        // number of moves. back() needs a non-empty list, which holds because the press is
        // recorded first.
        if (calls.back() != "drag") calls.push_back("drag");
        lastWorld = e.worldPosition();
    }
    void onEndDrag(ui::PointerEvent&) override { calls.push_back("end"); }
};

TEST_F(HitTest, WorldSpritesWithHandlersReceiveDrags) {
    GameObject* cam = GameObject::create("Main Camera");
    // The size is half the visible height: 2 * 6.4 = 12.8 world units over 1280 canvas units.
    cam->add<render::Camera>()->orthographicSize = 6.4f;  // 100 canvas units per world unit
    GameObject* piece = GameObject::create("Piece");
    auto* sr = piece->add<render::SpriteRenderer>();
    sr->sprite = render::Sprite::whole(render::Texture::solid(100, 100, {1, 1, 1, 1}));
    auto* d = piece->add<Dragged>();
    piece->transform().localPosition = {1, 1, 0};  // canvas (460, 540)
    ASSERT_EQ(ui::hitTest({460, 540}), piece);
    EXPECT_EQ(ui::hitTest({360, 640}), nullptr);
    EXPECT_EQ(*ui::screenCenterOf(piece), (Vec2{460, 540}));

    // The end point is (560 - 360) / 100 = 2 across and (640 - 740) / 100 = -1 up, because world y
    // grows upward. The list has no "click": a press that became a drag does not click, and "up"
    // comes before "end".
    drag({460, 540}, {560, 740});
    EXPECT_EQ(d->calls, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
    EXPECT_NEAR(d->lastWorld.x, 2, 1e-3);
    EXPECT_NEAR(d->lastWorld.y, -1, 1e-3);

    // UI over it takes the tap.
    d->calls.clear();
    // The cover fills the canvas. Until now the canvas was empty and let pointers through to the
    // sprite; now not even "down" may reach it.
    ui::makeImage(canvas, "Cover", Color{1, 1, 1, 1}, {720, 1280});
    tap({460, 540});
    EXPECT_TRUE(d->calls.empty());
}

}  // namespace
}  // namespace ostrel::test
