// What the UI draws, read back from an offscreen frame.
#include "platform/ui/harness_access.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"
#include "ui_fixture.h"

namespace ostrel::test {
namespace {

using ui::rectOf;

class UiDrawing : public UiTest {
protected:
    GameObject* canvas = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        canvas = ui::makeCanvas("Canvas");
    }
    // A white square of the given size at the canvas centre (360, 640).
    ui::Image* square(GameObject* parent, float size, const char* name = "Square") {
        GameObject* o = ui::makeImage(parent, name, Color{1, 1, 1, 1}, {size, size});
        return o->get<ui::Image>();
    }
};

TEST_F(UiDrawing, RadialFillSweepsClockwiseFromTheTop) {
    auto* img = square(canvas, 400);
    img->fillMethod = ui::FillMethod::Radial360;
    img->fillAmount = 0.25f;
    frames();
    // A quarter turn from the top, clockwise: the upper right quarter only.
    EXPECT_EQ(px(360 + 100, 640 - 100)[0], 255);
    EXPECT_EQ(px(360 - 100, 640 - 100)[0], 0);
    EXPECT_EQ(px(360 + 100, 640 + 100)[0], 0);
    EXPECT_EQ(px(360 - 100, 640 + 100)[0], 0);

    img->fillAmount = 0.625f;  // adds the lower right quarter and half of the lower left
    frames();
    EXPECT_EQ(px(360 + 100, 640 + 100)[0], 255);
    EXPECT_EQ(px(360 - 60, 640 + 150)[0], 255);  // below the 225 degree line
    EXPECT_EQ(px(360 - 150, 640 + 60)[0], 0);    // above it
    EXPECT_EQ(px(360 - 100, 640 - 100)[0], 0);

    img->fillClockwise = false;
    img->fillAmount = 0.25f;
    frames();
    EXPECT_EQ(px(360 - 100, 640 - 100)[0], 255);
    EXPECT_EQ(px(360 + 100, 640 - 100)[0], 0);
}

TEST_F(UiDrawing, SpritesTurnedByQuarterTurnsAreNotMirrored) {
    // Left half red, right half blue.
    constexpr int kW = 64, kH = 32;
    auto pixels = image::Image::blank(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            auto* p = pixels.at(x, y);
            bool left = x < kW / 2;
            p[0] = left ? 255 : 0, p[1] = 0, p[2] = left ? 0 : 255, p[3] = 255;
        }
    auto sprite = render::Sprite::whole(render::Texture::fromImage(std::move(pixels)));
    GameObject* o = ui::makeImage(canvas, "Turned", sprite, {200, 200});
    struct Case {
        float degrees;
        int redX, redY;  // a point that must be red, relative to the centre (y down)
    };
    for (Case c : {Case{0, -60, 0}, Case{90, 0, 60}, Case{-90, 0, -60}, Case{180, 60, 0}}) {
        o->transform().localRotation = c.degrees;
        frames();
        auto red = px(360 + c.redX, 640 + c.redY);
        auto blue = px(360 - c.redX, 640 - c.redY);
        EXPECT_GT(red[0], 200) << c.degrees;
        EXPECT_LT(red[2], 60) << c.degrees;
        EXPECT_GT(blue[2], 200) << c.degrees;
    }
}

TEST_F(UiDrawing, GroupAlphaMultipliesThroughNestedGroups) {
    GameObject* outer = GameObject::create("Outer", canvas);
    rectOf(outer)->stretch();
    outer->add<ui::CanvasGroup>()->alpha = 0.5f;
    square(outer, 200);
    frames();
    EXPECT_NEAR(px(360, 640)[1], 128, 2);

    GameObject* inner = GameObject::create("Inner", outer);
    rectOf(inner)->stretch();
    inner->add<ui::CanvasGroup>()->alpha = 0.5f;
    outer->find("Square")->setParent(inner, false);
    frames();
    EXPECT_NEAR(px(360, 640)[1], 64, 2);

    // A transparent group hides its children entirely; outside the square stays black.
    outer->get<ui::CanvasGroup>()->alpha = 0;
    frames();
    EXPECT_EQ(px(360, 640)[1], 0);
}

TEST_F(UiDrawing, RotatedMaskClipsChildrenToItsTurnedRectangle) {
    GameObject* mask = ui::makeImage(canvas, "Mask", Color{0, 0, 1, 1}, {200, 200});
    mask->add<ui::Mask>();
    mask->transform().localRotation = 45;
    GameObject* child = ui::makeImage(mask, "Child", Color{1, 0, 0, 1}, {600, 600});
    child->transform().localRotation = -45;  // upright again, far larger than the mask
    frames();
    // Inside the diamond: the child. Its corners of the upright bounding box: clipped away.
    EXPECT_EQ(px(360, 640), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(px(360, 640 - 130), (std::array<int, 3>{255, 0, 0}));  // along the diagonal, inside
    EXPECT_EQ(px(360 + 120, 640 - 120), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(px(360 - 120, 640 + 120), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(px(360 + 200, 640), (std::array<int, 3>{0, 0, 0}));

    mask->get<ui::Mask>()->setEnabled(false);
    frames();
    EXPECT_EQ(px(360 + 200, 640), (std::array<int, 3>{255, 0, 0}));
}

TEST_F(UiDrawing, AnchorsPivotsAndStretchPlaceElements) {
    GameObject* panel = ui::makeImage(canvas, "Panel", Color{0, 1, 0, 1}, {300, 100});
    // Top-right corner, 20 units in.
    rectOf(panel)->setAnchor({1, 1}).setPivot({1, 1}).setPosition({-20, -20});
    GameObject* bar = ui::makeImage(panel, "Bar", Color{1, 0, 0, 1});
    rectOf(bar)->stretch(10, 10, 10, 60);  // left, top, right, bottom margins
    frames();
    auto c = ui::screenCenterOf(panel);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->x, 720 - 20 - 150, 0.01);
    EXPECT_NEAR(c->y, 20 + 50, 0.01);
    EXPECT_EQ(px(720 - 20 - 5, 20 + 5)[1], 255);  // panel edge, outside the bar
    EXPECT_EQ(px(720 - 20 - 150, 20 + 20)[0], 255);  // in the bar (top 10..40)
    EXPECT_EQ(px(720 - 20 - 150, 20 + 60)[0], 0);
    auto bc = ui::screenCenterOf(bar);
    EXPECT_NEAR(bc->y, 20 + 25, 0.01);

    // A local position set directly is relative to the parent's pivot (the
    // canvas centre), whatever the anchors; the anchored position follows.
    panel->transform().localPosition = {100, -200, 0};
    frames();
    EXPECT_EQ(*ui::screenCenterOf(panel), (Vec2{360 + 100 - 150, 640 + 200 + 50}));
    EXPECT_EQ(rectOf(panel)->anchoredPosition, (Vec2{100 - 360, -200 - 640}));
    // Moving it by world position works the same way.
    panel->setWorldPosition({360, 640, 0});
    frames();
    EXPECT_EQ(*ui::screenCenterOf(panel), (Vec2{360 - 150, 640 + 50}));
}

TEST_F(UiDrawing, LandscapeScenesGetTheWideCanvas) {
    Scenes::add({"Wide", [] {
                     GameObject* c = ui::makeCanvas("Canvas");
                     GameObject* bar = ui::makeImage(c, "Bar", Color{1, 0, 0, 1});
                     rectOf(bar)->setAnchors({0, 0}, {1, 0}).setPivot({0.5f, 0}).setSizeDelta({0, 100});
                 },
                 Orientation::Landscape});
    Scenes::loadNow("Wide");
    frames();
    GameObject* bar = World::get().find("Bar");
    EXPECT_EQ(ui::screenCenterOf(bar), (Vec2{640, 670}));
    EXPECT_EQ(px(1270, 715)[0], 255);
    EXPECT_EQ(px(640, 600)[0], 0);
    EXPECT_EQ(ui::hitTest({1270, 715}), bar);
}

TEST_F(UiDrawing, ClonedElementsDrawAndWorkOnTheirOwn) {
    int clicks = 0;
    GameObject* pattern = ui::makeButton(canvas, "Pick()", "<b>One</b>", [&] { ++clicks; });
    rectOf(pattern)->setPosition({0, 300});
    GameObject* copy = pattern->clone(canvas);
    rectOf(copy)->setPosition({0, -300});
    copy->find("Text")->get<ui::Text>()->text = "Two";
    frames();
    EXPECT_EQ(ui::shownText(pattern), "One");
    EXPECT_EQ(ui::shownText(copy), "Two");
    Vec2 at = *ui::screenCenterOf(copy);
    EXPECT_NEAR(at.y, 640 + 300, 0.01);
    EXPECT_EQ(ui::hitTest(at), copy);
    // The copy's button tints its own image.
    input::inject::pointerDown(0, at);
    frames();
    EXPECT_NE(copy->get<ui::Image>()->stateTint, (Color{1, 1, 1, 1}));
    EXPECT_EQ(pattern->get<ui::Image>()->stateTint, (Color{1, 1, 1, 1}));
    input::inject::pointerUp(0, at);
    frames();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ostrel::test
