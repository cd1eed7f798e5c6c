// Scroll views: clipping, dragging, and bringing an item into view.
#include "platform/ui/button.h"
#include "platform/ui/harness_access.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/theme.h"
#include "ui_fixture.h"

namespace ostrel::test {
namespace {

using ui::rectOf;

class Scrolling : public UiTest {
protected:
    GameObject* canvas = nullptr;
    GameObject* view = nullptr;
    std::vector<GameObject*> rows;
    int clicks = 0;
    // A 400 x 400 view at the centre (canvas y 440..840) over 10 red rows of 100.
    void SetUp() override {
        UiTest::SetUp();
        canvas = ui::makeCanvas("Canvas");
        view = ui::makeScrollView(canvas, "List", {400, 400});
        view->get<ui::Image>()->color = {0, 0, 1, 1};
        GameObject* content = ui::scrollContent(view);
        for (int i = 0; i < 10; ++i) {
            GameObject* row = ui::makeButton(content, "Row(" + std::to_string(i) + ")", "", [this] { ++clicks; });
            row->get<ui::Image>()->color = {1, 0, 0, 1};
            row->get<ui::Image>()->shadowOffset = 0;
            rectOf(row)->setSize({0, 100});
            rows.push_back(row);
        }
        frames();
    }
};

TEST_F(Scrolling, ContentOutsideTheViewIsNeitherDrawnNorHit) {
    // Row 4 lies below the view (content padding 16, rows 100 apart with spacing 16).
    Vec2 r4 = *ui::screenCenterOf(rows[4]);
    EXPECT_GT(r4.y, 840);
    EXPECT_EQ(px(360, int(r4.y))[0], 0);
    EXPECT_NE(ui::hitTest(r4), rows[4]);
    Vec2 r0 = *ui::screenCenterOf(rows[0]);
    EXPECT_EQ(px(360, int(r0.y)), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(ui::hitTest(r0), rows[0]);
}

TEST_F(Scrolling, ScrollIntoViewBringsTheItemInsideTheView) {
    EXPECT_TRUE(ui::scrollIntoView(rows[7]));
    frames();
    Vec2 c = *ui::screenCenterOf(rows[7]);
    EXPECT_GE(c.y - 50, 440 - 0.01);
    EXPECT_LE(c.y + 50, 840 + 0.01);
    EXPECT_EQ(ui::hitTest(c), rows[7]);
    EXPECT_EQ(px(360, int(c.y)), (std::array<int, 3>{255, 0, 0}));
    tap(c);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, DraggingScrollsWithoutClickingAndStopsAtTheEnds) {
    Vec2 before = *ui::screenCenterOf(rows[0]);
    drag({360, 800}, {360, 600});
    EXPECT_EQ(clicks, 0);  // the drag took the press from the row
    Vec2 after = *ui::screenCenterOf(rows[0]);
    EXPECT_LT(after.y, before.y - 150);

    // Far past the end, and the content's bottom meets the view's bottom.
    drag({360, 800}, {360, -2000}, 30);
    frames(240);  // any remaining glide ends at the edge
    Vec2 last = *ui::screenCenterOf(rows[9]);
    EXPECT_NEAR(last.y + 50 + 16, 840, 0.5);
    EXPECT_FLOAT_EQ(view->get<ui::ScrollView>()->verticalNormalizedPosition(), 0);

    view->get<ui::ScrollView>()->setVerticalNormalizedPosition(1);
    EXPECT_NEAR(ui::screenCenterOf(rows[0])->y, before.y, 0.5);
}

}  // namespace
}  // namespace ostrel::test
