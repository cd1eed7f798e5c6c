/*
 * Builds the calibration screen and fills the references through which FTBCalibration drives it.
 * buildCalibrationPanel makes the panel and its component first, then passes both to one helper
 * each for the pad, the dots, the readout and the buttons. The button callbacks hold a Ref to the
 * component and do nothing once it is gone. The panel is left inactive, and OpenCalibration writes
 * the current texts when it shows it.
 */
#include "games/music/feel_the_beat/ftb_calibration_panel.h"

#include <string>

#include "games/music/feel_the_beat/ftb_calibration.h"
#include "games/music/feel_the_beat/ftb_control.h"
#include "games/music/feel_the_beat/ftb_header.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {
using ui::rectOf;

// A text placed under the top of its parent.
ui::Text* textAt(GameObject* parent, const std::string& name, const std::string& text, ui::TextStyle style,
                 Vec2 size, float y, Color color) {
    GameObject* o = ui::makeText(parent, name, text, style, size);
    // Anchored to the middle of the parent's top edge, so y is negative going down: -30 lies 30
    // units below the edge.
    rectOf(o)->setAnchor({0.5f, 1}).setPosition({0, y});
    auto* t = o->get<ui::Text>();
    t->color = color;
    t->raycastTarget = false;
    return t;
}

void buildPad(GameObject* panel, FTBCalibration* cal) {
    const auto& pal = ui::theme().palette;
    // The halo is 80 wider than the pad at the same centre, so a faint ring of 40 shows around it.
    // It is made first to lie behind the pad, and takes no presses, so a tap on the ring does not
    // count.
    GameObject* halo = ui::makeImage(panel, "PadHalo", Color{pal.secondary.r, pal.secondary.g, pal.secondary.b, 0.14f},
                                     {440, 440});
    halo->get<ui::Image>()->shape = ui::ImageShape::Ellipse;
    halo->get<ui::Image>()->raycastTarget = false;
    rectOf(halo)->setAnchor({0.5f, 1}).setPosition({0, -610});

    GameObject* pad = ui::makeImage(panel, "_CalibPad", pal.primary, {360, 360});
    auto* img = pad->get<ui::Image>();
    img->shape = ui::ImageShape::Ellipse;
    img->gradient = true;
    img->gradientTop = pal.secondary;
    img->shadowOffset = 8;
    img->shadowColor = pal.shadow;
    rectOf(pad)->setAnchor({0.5f, 1}).setPosition({0, -610});
    // The pad handles the press itself instead of being a button, so the tap is noted when the
    // finger goes down.
    pad->add<FTBCalibrationPad>()->calibration = cal;
    cal->tapPad = pad;
    GameObject* label = ui::makeText(pad, "PadLabel", l10n::translate("FTB_CalibTap"), ui::TextStyle::Title, {320, 80});
    label->get<ui::Text>()->color = pal.textOnColor;
    // The label covers the middle of the pad and must not catch presses meant for it.
    label->get<ui::Text>()->raycastTarget = false;
}

// One dot per click, a small gap between bars, and the track's progress under them.
void buildDots(GameObject* panel, FTBCalibration* cal) {
    const auto& pal = ui::theme().palette;
    constexpr float kStep = 26, kBarGap = 22, kY = -856;
    constexpr int kBars = FTBCalibration::kClicks / FTBCalibration::kBeatsPerBar;
    // 20 dots of 26 and 4 gaps of 22 give a width of 608.
    const float width = FTBCalibration::kClicks * kStep + (kBars - 1) * kBarGap;
    for (int i = 0; i < FTBCalibration::kClicks; ++i) {
        // x is the centre of a dot. The whole-number division adds one gap for each full bar
        // before it: dot 0 lies at -291, dot 4 at -165 and dot 19 at 291, so the row is centred.
        const float x = -width / 2 + kStep / 2 + i * kStep + (i / FTBCalibration::kBeatsPerBar) * kBarGap;
        // The first dot of each bar is larger, matching the higher click there.
        const float size = i % FTBCalibration::kBeatsPerBar == 0 ? 20 : 16;
        GameObject* dot = ui::makeImage(panel, "Dot[" + std::to_string(i) + "]", cal->dotIdle, {size, size});
        dot->get<ui::Image>()->shape = ui::ImageShape::Ellipse;
        dot->get<ui::Image>()->raycastTarget = false;
        rectOf(dot)->setAnchor({0.5f, 1}).setPosition({x, kY});
        // The place in the list is the click's number, which showMeasure uses to find the mark for
        // each dot.
        cal->dots.push_back(dot->get<ui::Image>());
    }
    GameObject* track = ui::makeImage(panel, "ProgressTrack", pal.outline, {width, 8}, 4);
    rectOf(track)->setAnchor({0.5f, 1}).setPosition({0, kY - 34});
    track->get<ui::Image>()->raycastTarget = false;
    // Has the same size as the track it lies on, so a fillAmount of 1 covers the track exactly.
    GameObject* bar = ui::makeImage(track, "_Progress", pal.secondary, {width, 8}, 4);
    auto* bi = bar->get<ui::Image>();
    bi->fillMethod = ui::FillMethod::Horizontal;
    bi->fillAmount = 0;
    bi->raycastTarget = false;
    cal->progress = bi;
}

void buildReadout(GameObject* panel, FTBCalibration* cal) {
    const auto& pal = ui::theme().palette;
    GameObject* card = ui::makePanel(panel, "Readout", {620, 210});
    rectOf(card)->setAnchor({0.5f, 1}).setPosition({0, -1012});
    textAt(card, "MeasuredLabel", l10n::translate("FTB_CalibMeasured"), ui::TextStyle::Caption, {560, 34}, -30,
           pal.textMuted);
    // "--" is also what showMeasure writes while there is no offset.
    cal->offsetText = textAt(card, "_OffsetText", "--", ui::TextStyle::Title, {560, 70}, -82, pal.primaryDark);
    cal->statusText = textAt(card, "_StatusText", "", ui::TextStyle::Body, {580, 40}, -138, pal.text);
    // Status lines differ in length with the state and the language, so the text may shrink down
    // to size 18 to fit its box.
    cal->statusText->bestFit = true;
    cal->statusText->minSize = 18;
    cal->savedText = textAt(card, "_SavedText", "", ui::TextStyle::Caption, {560, 34}, -182, pal.textMuted);
}

void buildButtons(GameObject* panel, FTBCalibration* cal) {
    Ref<FTBCalibration> c(cal);
    struct ButtonDef {
        const char* name;
        const char* term;
        ui::ButtonStyle style;
        void (FTBCalibration::*op)();
    };
    // The order matters: the loop below takes entry 0 as the Start button and entry 1 as the
    // Accept button.
    const ButtonDef buttons[3] = {
        {"ClickStartTaps()", "FTB_CalibStart", ui::ButtonStyle::Primary, &FTBCalibration::ClickStartTaps},
        {"ClickAcceptOffset()", "FTB_CalibAccept", ui::ButtonStyle::Success, &FTBCalibration::ClickAcceptOffset},
        {"ClickResetOffset()", "FTB_CalibReset", ui::ButtonStyle::Secondary, &FTBCalibration::ClickResetOffset},
    };
    for (int i = 0; i < 3; ++i) {
        // Copied out so that the callback keeps the method pointer itself; the table is gone when
        // this function returns.
        auto op = buttons[i].op;
        GameObject* b = ui::makeButton(panel, buttons[i].name, l10n::translate(buttons[i].term),
                                       [c, op] { if (c) (c.get()->*op)(); }, buttons[i].style, {200, 92});
        // The centres lie at -218, 0 and 218, so buttons 200 wide stand 18 apart. They are
        // anchored to the bottom edge, unlike the rest of the panel's own contents placed here.
        rectOf(b)->setAnchor({0.5f, 0}).setPosition({(i - 1) * 218.f, 84});
        if (auto* label = b->find("Text")) {
            label->get<ui::Text>()->wrap = false;
            label->get<ui::Text>()->bestFit = true;
            // Kept because this label changes between Start and Retry as runs begin and are reset.
            if (i == 0) cal->startLabel = label->get<ui::Text>();
        }
        // Kept so that showMeasure can enable Accept once the measure has settled.
        if (i == 1) cal->acceptButton = b->get<ui::Button>();
    }
}
}  // namespace

FTBCalibration* buildCalibrationPanel(GameObject* container, FTBControl* ctrl) {
    const auto& pal = ui::theme().palette;
    GameObject* panel = GameObject::create("_Calibration", container);
    rectOf(panel)->stretch();
    ui::makeBackground(panel);
    auto* cal = panel->add<FTBCalibration>();
    cal->cControl = ctrl;
    cal->clickSource = panel->add<audio::AudioSource>();
    // The colours must be set before buildDots, which gives each new dot dotIdle.
    cal->dotIdle = pal.outline;
    cal->dotKept = pal.success;
    cal->dotDropped = pal.danger;

    Ref<FTBCalibration> c(cal);
    buildFtbHeader(panel, "ClickCloseCalibration()", [c] { if (c) c->ClickCloseCalibration(); },
                   l10n::translate("FTB_CalibTitle"), l10n::translate("FTB_CalibSub"));
    ui::Text* how = textAt(panel, "HowTo", l10n::translate("FTB_CalibHow"), ui::TextStyle::Body, {620, 120}, -330,
                           pal.text);
    how->bestFit = true;
    how->minSize = 20;
    buildPad(panel, cal);
    buildDots(panel, cal);
    buildReadout(panel, cal);
    buildButtons(panel, cal);
    panel->setActive(false);
    return cal;
}

}  // namespace ostrel
