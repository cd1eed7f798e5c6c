// Sliders, drop-downs, text inputs, layouts and the harness's view of them.
#include "platform/render/text.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/harness_access.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_input.h"
#include "platform/ui/theme.h"
#include "ui_fixture.h"

namespace ostrel::test {
namespace {

using ui::rectOf;

// Builds an expected run. The defaults, no colour and size 0, stand for text whose markup sets
// neither, so a case names only what its tags change.
render::TextRun R(std::string text, bool bold = false, bool italic = false, std::optional<Color> color = {},
                  int size = 0, bool lineBreak = false) {
    render::TextRun r;
    r.text = std::move(text);
    r.bold = bold;
    r.italic = italic;
    r.color = color;
    r.size = size;
    r.lineBreak = lineBreak;
    return r;
}

// Tags never appear in a run's text once they are understood. A newline is dropped from the text
// as well and becomes the lineBreak flag of the run after it, so "one\ntwo" gives two runs with
// the flag on the second.
TEST(Markup, RunsCarryTheirStyle) {
    auto red = Color::rgba8(255, 0, 0);
    struct Case {
        std::string in;
        std::vector<render::TextRun> runs;
    };
    std::vector<Case> cases = {
        {"plain", {R("plain")}},
        {"<b>Bold</b> then", {R("Bold", true), R(" then")}},
        {"<i>it</i><color=#ff0000>red</color>", {R("it", false, true), R("red", false, false, red)}},
        {"a<size=40>B</size>c", {R("a"), R("B", false, false, std::nullopt, 40), R("c")}},
        {"one\ntwo", {R("one"), R("two", false, false, std::nullopt, 0, true)}},
        {"<b><i>x</i></b>", {R("x", true, true)}},
        // Unknown or broken tags are text; a stray closing tag changes nothing.
        {"1 < 2 <x> <color=red>", {R("1 < 2 <x> <color=red>")}},
        {"</b>left <b", {R("left <b")}},
        {"<color=#00ff0080>half</color>", {R("half", false, false, Color::rgba8(0, 255, 0, 128))}},
    };
    for (auto& c : cases) EXPECT_EQ(render::parseMarkup(c.in), c.runs) << c.in;
    // Stripping removes the tags but keeps the newline as a character, unlike parsing, which turns
    // it into a flag.
    EXPECT_EQ(render::stripMarkup("<b>Xin chào</b>\n<color=#123456>bạn</color>"), "Xin chào\nbạn");
}

TEST(Markup, WrappingBreaksLinesAtTheBoxWidth) {
    render::TextSettings s;
    s.text = "alpha beta gamma delta epsilon";
    s.size = 30;
    // Measured before a width is set, this is the size of the text on a single line, and the later
    // limits are derived from it.
    Vec2 one = render::measureText(s);
    // At 55 percent of its length the text cannot stay on one line, so the height must come close
    // to double or more.
    s.width = one.x * 0.55f;
    Vec2 wrapped = render::measureText(s);
    EXPECT_LE(wrapped.x, s.width);
    EXPECT_GT(wrapped.y, one.y * 1.9f);
    s.wrap = false;
    EXPECT_EQ(render::measureText(s).y, one.y);
    // Shrink to fit: the text gets smaller until it fits the box.
    s.wrap = true;
    // The box is now one line high and still too narrow for the text at size 30, so only a smaller
    // size can make it fit.
    s.height = one.y;
    s.bestFit = true;
    EXPECT_LE(render::measureText(s).y, one.y + 0.5f);
    // Too long even at the smallest size: cut to the box, one line or wrapped.
    s.minSize = 24;
    s.width = 150;
    // The cut must hold both ways, since one setting gives a single line and the other several.
    // The value of wrap is printed with a failure to tell the two apart.
    for (bool wrap : {false, true}) {
        s.wrap = wrap;
        Vec2 cut = render::measureText(s);
        EXPECT_LE(cut.x, s.width + 0.5f) << wrap;
        EXPECT_LE(cut.y, s.height + 0.5f) << wrap;
        EXPECT_GT(cut.x, s.width * 0.5f) << wrap;  // the box is used, not emptied
    }
}

class Widgets : public UiTest {
protected:
    GameObject* canvas = nullptr;
    // The base class resets the world first, so the canvas has to be made after that call.
    void SetUp() override {
        UiTest::SetUp();
        canvas = ui::makeCanvas("Canvas");
    }
};

TEST_F(Widgets, SliderFollowsThePointerInItsOwnTurnedFrame) {
    std::vector<float> seen;
    GameObject* s = ui::makeSlider(canvas, "Volume", 0, 10, 2, [&](float v) { seen.push_back(v); }, {400, 60});
    auto* slider = s->get<ui::Slider>();
    slider->wholeNumbers = true;
    frames();
    tap({360 + 100, 640});  // three quarters along
    // The slider is 400 wide around x = 360, so it starts at 160. The tap at 460 gives (460 - 160)
    // / 400 = 0.75, which is 7.5 on the range 0 to 10 and becomes 8 with whole numbers.
    EXPECT_EQ(slider->value(), 8);
    drag({360, 640}, {360 - 300, 640});  // past the left end
    EXPECT_EQ(slider->value(), 0);
    // The first value reported is the tap's 8, so neither making the slider at 2 nor switching to
    // whole numbers called back. The values between the first and the last are left open, as they
    // depend on the steps of the drag.
    EXPECT_EQ(seen.front(), 8);
    EXPECT_EQ(seen.back(), 0);

    // Turned upside down, left and right swap.
    s->transform().localRotation = 180;
    // In the slider's own frame this point is again 100 to the right of the centre, hence 8. The
    // value was 0 before, so a tap that had no effect would show.
    tap({360 - 100, 640});
    EXPECT_EQ(slider->value(), 8);
    // The fill follows: anchored up to the value.
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.8f);
}

TEST_F(Widgets, DropdownChoosesByTapAndByHarness) {
    std::vector<int> changes;
    GameObject* d = ui::makeDropdown(canvas, "Language", {"English", "Español", "Tiếng Việt"},
                                     [&](int k) { changes.push_back(k); });
    frames();
    EXPECT_EQ(ui::shownText(d), "English");

    tap(*ui::screenCenterOf(d));
    auto* dd = d->get<ui::Dropdown>();
    ASSERT_TRUE(dd->expanded());
    // The option is looked up by name in the whole world, which works here because the list is
    // open. The name carries the option's index, counted from 0.
    GameObject* item = World::get().find("Option(2)");
    ASSERT_NE(item, nullptr);
    tap(*ui::screenCenterOf(item));
    frames();
    EXPECT_FALSE(dd->expanded());
    EXPECT_EQ(ui::shownText(d), "Tiếng Việt");

    // A tap outside the open list only closes it.
    tap(*ui::screenCenterOf(d));
    ASSERT_TRUE(dd->expanded());
    tap({20, 20});
    frames();
    EXPECT_FALSE(dd->expanded());

    // With three options the valid indexes are 0 to 2, so 3 is refused, and so is an object
    // without a drop-down. The final list of changes holds 2 from the tap and 1 from this call;
    // closing the list from outside and the refused calls add nothing.
    EXPECT_TRUE(ui::chooseOption(d, 1));
    EXPECT_FALSE(ui::chooseOption(d, 3));
    EXPECT_FALSE(ui::chooseOption(canvas, 0));
    frames();
    EXPECT_EQ(ui::shownText(d), "Español");
    EXPECT_EQ(changes, (std::vector<int>{2, 1}));
}

TEST_F(Widgets, TextInputTakesTypedTextWhileFocused) {
    std::vector<std::string> changes;
    std::string ended;
    GameObject* in = ui::makeTextInput(canvas, "Name", "Your name", [&](const std::string& s) { changes.push_back(s); });
    auto* ti = in->get<ui::TextInput>();
    ti->onEndEdit = [&](const std::string& s) { ended = s; };
    // The limit counts characters and not bytes. "Việt" less one character leaves three, so only
    // two of the five characters typed next fit, giving "Việ<b", although "ệ" takes several bytes
    // in UTF-8.
    ti->characterLimit = 5;
    frames();
    EXPECT_EQ(ui::shownText(in->find("Placeholder")), "Your name");
    EXPECT_TRUE(in->find("Placeholder")->activeSelf());

    input::inject::text("ignored");  // not focused yet
    frames();
    EXPECT_EQ(ti->text, "");

    tap(*ui::screenCenterOf(in));
    EXPECT_TRUE(ti->isFocused());
    EXPECT_TRUE(input::Input::textEntry());
    input::inject::text("Việt");
    // A frame runs after each injected piece, so the text, the backspace and the second text are
    // applied in this order.
    frames();
    input::inject::backspace();
    frames();
    input::inject::text("<b>xy");  // shown as typed, cut at five characters
    frames();
    EXPECT_EQ(ti->text, "Việ<b");
    EXPECT_EQ(ui::shownText(in->find("Text")), "Việ<b");

    tap({20, 20});  // a tap elsewhere ends the editing
    EXPECT_FALSE(ti->isFocused());
    EXPECT_EQ(ended, "Việ<b");

    // The harness needs no tap first. It replaces the old text instead of adding to it, reports
    // the change and ends the editing, so both callbacks see "Ann". An object without a text input
    // gives false.
    EXPECT_TRUE(ui::typeInto(in, "Ann"));
    EXPECT_EQ(ti->text, "Ann");
    EXPECT_EQ(ended, "Ann");
    EXPECT_EQ(changes.back(), "Ann");
    EXPECT_FALSE(ui::typeInto(canvas, "x"));
}

TEST_F(Widgets, GridAndVerticalLayoutsPlaceChildrenFromTheTopLeft) {
    GameObject* grid = GameObject::create("Grid", canvas);
    rectOf(grid)->setSize({420, 400});
    auto* g = grid->add<ui::GridLayout>();
    g->cellSize = {100, 50};
    g->spacing = {10, 20};
    // The four sides are equal, so the sums below do not depend on their order.
    g->padding = {5, 5, 5, 5};
    g->fitContent = true;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(ui::makeImage(grid, "Cell" + std::to_string(i), Color{}));
    // The rebuild places the children at once; no frame is needed before the positions are read.
    ui::rebuildLayout(grid);
    // Three columns fit in 420 - 10 of padding: 3 * 100 + 2 * 10 = 320 (a fourth would need 430).
    Vec2 g0 = *ui::screenCenterOf(grid);
    float left = g0.x - 210, top = 640 - 0.5f * rectOf(grid)->size().y;
    // Five cells in three columns make two rows, so the height is 130 and replaces the 400 set
    // above. The grid keeps its centre, which puts its top at 640 - 65 = 575.
    EXPECT_FLOAT_EQ(rectOf(grid)->size().y, 5 + 50 + 20 + 50 + 5);
    // Cell 4 is the second in the second row. It lies one column step (100 + 10) and one row step
    // (50 + 20) from the first cell, plus half a cell, so its centre is at y = 575 + 5 + 70 + 25 =
    // 675.
    Vec2 c4 = *ui::screenCenterOf(cells[4]);
    EXPECT_NEAR(c4.x, left + 5 + 110 + 50, 0.01);
    EXPECT_NEAR(c4.y, top + 5 + 70 + 25, 0.01);

    GameObject* list = GameObject::create("List", canvas);
    rectOf(list)->setSize({300, 10});
    auto* v = list->add<ui::VerticalLayout>();
    v->spacing = 10;
    v->fitContent = true;
    auto* a = ui::makeImage(list, "A", Color{}, {50, 40});
    auto* b = ui::makeImage(list, "B", Color{}, {50, 60});
    ui::makeImage(list, "Skipped", Color{}, {50, 500})->add<ui::LayoutElement>()->ignoreLayout = true;
    ui::rebuildLayout(list);
    // A and B give 40 + 10 + 60 = 110. The skipped child adds neither its 500 nor another gap of
    // 10.
    EXPECT_FLOAT_EQ(rectOf(list)->size().y, 110);
    EXPECT_FLOAT_EQ(rectOf(a)->size().x, 300);  // children fill the width
    // From centre to centre: half of A, the gap, and half of B.
    EXPECT_NEAR(ui::screenCenterOf(b)->y - ui::screenCenterOf(a)->y, 20 + 10 + 30, 0.01);
}

// Tags are removed only from text that is drawn as rich text; with rich off they are part of what
// the player sees. A lookup that finds nothing gives no text, which differs from an empty one.
TEST_F(Widgets, ShownTextDropsMarkupAndFindsTheFirstChildText) {
    GameObject* b = ui::makeButton(canvas, "Play()", "<b>Play</b> <color=#ff0000>now</color>", [] {});
    EXPECT_EQ(ui::shownText(b), "Play now");
    GameObject* t = ui::makeText(canvas, "Plain", "<b>raw</b>");
    t->get<ui::Text>()->rich = false;
    EXPECT_EQ(ui::shownText(t), "<b>raw</b>");
    EXPECT_EQ(ui::shownText(canvas->find("Nothing")), std::nullopt);
}

}  // namespace
}  // namespace ostrel::test
