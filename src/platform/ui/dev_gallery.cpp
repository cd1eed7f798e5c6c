// The widget gallery: every widget on one screen, with sample text in each
// of the app's six languages, so a glance (or a screenshot) shows whether
// the look and the fonts hold up.
#include "platform/ui/dev_gallery.h"

#include <memory>
#include <string>

#include "platform/engine/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"
#include "platform/ui/theme.h"

namespace ostrel::ui {
namespace {

// Puts an element's top edge at yTop below the parent's top, x from its centre.
RectTransform* placeTop(GameObject* o, float x, float yTop) {
    // Anchor and pivot are both the top centre, so the position is the offset between the two top
    // edges. Y points up here, hence the minus: a yTop of 118 is stored as -118. The transform is
    // returned so that a caller can go on to turn the element.
    return &rectOf(o)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({x, -yTop});
}

std::shared_ptr<render::Sprite> sprite(const std::string& path) { return Resources::load<render::Sprite>(path); }

// An image of a packaged sprite, or a coloured disc where the art is missing.
GameObject* picture(GameObject* parent, const std::string& name, const std::string& path, Vec2 size, Color fallback) {
    // The fallback colours just the disc. When the art is found the sprite keeps the colour
    // makeImage gave it, so a caller that wants it tinted sets color afterwards, as the timer
    // rings do.
    if (auto s = sprite(path)) return makeImage(parent, name, s, size);
    GameObject* o = makeImage(parent, name, fallback, size);
    o->get<Image>()->shape = ImageShape::Ellipse;
    return o;
}

// Wrapping is off to hold the heading on one line, with best fit on for long ones. The 640 wide
// box, centred in a 672 wide card, leaves 16 at either side.
GameObject* sectionTitle(GameObject* parent, const std::string& text, float yTop) {
    GameObject* t = makeText(parent, "Heading", text, TextStyle::Caption, {640, 34}, TextAnchor::MiddleLeft);
    t->get<Text>()->bold = true;
    t->get<Text>()->color = theme().palette.secondary;
    t->get<Text>()->wrap = false;
    t->get<Text>()->bestFit = true;
    placeTop(t, 0, yTop);
    return t;
}

// The cards are stacked by fixed numbers, 18 apart: this one ends at 118 + 416 = 534 and the next
// starts at 552, then 788 to 806 and 1012 to 1030. Changing a card's height means moving the cards
// below it by hand.
void languages(GameObject* canvas) {
    const Palette& p = theme().palette;
    GameObject* card = makePanel(canvas, "Languages", {672, 416});
    placeTop(card, 0, 118);
    sectionTitle(card, "TEXT  ·  six languages, markup", 14);
    struct Sample {
        const char* tag;
        const char* text;
    };
    const Sample samples[] = {
        {"EN", "Welcome back! <b>Tap</b> a game to <color=#FF4F8B>play</color>."},
        {"ES", "¡Bienvenido! <b>Toca</b> un juego y <i>gana estrellas</i>."},
        {"PT", "Bem-vindo! <b>Toque</b> num jogo: ação e coração."},
        {"VI", "Chào mừng trở lại! <b>Chạm</b> vào trò chơi để bắt đầu."},
        {"ID", "Selamat datang! <b>Ketuk</b> permainan untuk <i>bermain</i>."},
        {"MS", "Selamat kembali! <b>Sentuh</b> <size=34>permainan</size> ini."},
    };
    // Rows are 48 high and start 58 apart. The sixth starts at 58 + 5 * 58 = 348 and ends at 396,
    // inside the card's 416; a seventh would end at 454 and need a taller card.
    float y = 58;
    for (const Sample& s : samples) {
        GameObject* chip = makeImage(card, std::string("Lang") + s.tag, p.surfaceAlt, {72, 48}, 14);
        // Chip and sample share the same y and hang from the card's top left corner: the chip
        // covers 24 to 96, the sample 110 to 650 of the 672 width.
        rectOf(chip)->setAnchor({0, 1}).setPivot({0, 1}).setPosition({24, -y});
        GameObject* tag = makeText(chip, "Tag", s.tag, TextStyle::Caption, {0, 0});
        // The tag is made with no size of its own and takes the chip's by stretching over it.
        rectOf(tag)->stretch();
        tag->get<Text>()->bold = true;
        tag->get<Text>()->color = p.primary;
        GameObject* line = makeText(card, std::string("Sample") + s.tag, s.text, TextStyle::Body, {540, 48},
                                    TextAnchor::MiddleLeft);
        line->get<Text>()->fontSize = 26;
        line->get<Text>()->bestFit = true;
        rectOf(line)->setAnchor({0, 1}).setPivot({0, 1}).setPosition({110, -y});
        y += 58;
    }
}

void buttons(GameObject* canvas) {
    GameObject* card = makePanel(canvas, "Buttons", {672, 236});
    placeTop(card, 0, 552);
    sectionTitle(card, "BUTTONS", 14);
    struct B {
        const char* label;
        ButtonStyle style;
    };
    const B top[] = {{"Play", ButtonStyle::Primary}, {"Vote", ButtonStyle::Secondary}, {"Shop", ButtonStyle::Accent}};
    for (int i = 0; i < 3; ++i) {
        // The handlers in the gallery are empty: a button can be pressed to see its look, but
        // nothing follows.
        GameObject* b = makeButton(card, std::string("Gallery") + top[i].label + "()", top[i].label, [] {},
                                   top[i].style, {196, 80});
        // Centres fall at -212, 0 and 212. With a width of 196 that leaves gaps of 16 and puts the
        // outer edges at 310 from the middle.
        placeTop(b, -212 + i * 212.f, 56);
    }
    const B bottom[] = {{"OK", ButtonStyle::Success},
                        {"Quit", ButtonStyle::Danger},
                        {"Later", ButtonStyle::Ghost},
                        {"Locked", ButtonStyle::Primary}};
    for (int i = 0; i < 4; ++i) {
        GameObject* b = makeButton(card, std::string("Gallery") + bottom[i].label + "()", bottom[i].label, [] {},
                                   bottom[i].style, {146, 72});
        // Four narrower buttons at -237, -79, 79 and 237, each 146 wide, end at the same 310, so
        // both rows line up at the sides.
        placeTop(b, -237 + i * 158.f, 148);
        // The last button has the same style as Play, which lets the disabled look be compared
        // with the normal one.
        if (i == 3) b->get<Button>()->interactable = false;
    }
}

void controls(GameObject* canvas) {
    GameObject* card = makePanel(canvas, "Controls", {672, 206});
    placeTop(card, 0, 806);
    sectionTitle(card, "SLIDER  ·  DROP-DOWN  ·  TEXT INPUT", 14);
    // The caption is typed in to match the slider's starting value of 70, since the callback that
    // rewrites it is attached after the slider is made.
    GameObject* value = makeText(card, "SliderValue", "Volume 70", TextStyle::Body, {180, 48}, TextAnchor::MiddleLeft);
    rectOf(value)->setAnchor({0, 1}).setPivot({0, 1}).setPosition({24, -52});
    Text* valueText = value->get<Text>();
    GameObject* slider = makeSlider(card, "Volume", 0, 100, 70, nullptr, {420, 48});
    slider->get<Slider>()->wholeNumbers = true;
    // The callback holds a bare pointer to the label, so the label has to live as long as the
    // slider; both are children of this card.
    slider->get<Slider>()->onValueChanged = [valueText](float v) {
        valueText->text = "Volume " + std::to_string(int(v));
    };
    placeTop(slider, 100, 52);
    GameObject* drop = makeDropdown(card, "LanguageChoice",
                                    {"English", "Español", "Português", "Tiếng Việt", "Bahasa Indonesia",
                                     "Bahasa Melayu"},
                                    nullptr, {300, 80});
    // Options count from 0, so this shows "Tiếng Việt", whose accents test the font in the
    // caption. The false keeps onChange out of it.
    drop->get<Dropdown>()->setValue(3, false);
    // At 300 wide and centred at -162 and 162, the two fields leave 24 between them.
    placeTop(drop, -162, 112);
    GameObject* input = makeTextInput(card, "NameInput", "Your fan name…", nullptr, {300, 80});
    placeTop(input, 162, 112);
}

void images(GameObject* canvas) {
    const Palette& p = theme().palette;
    GameObject* card = makePanel(canvas, "Images", {672, 236});
    placeTop(card, 0, 1030);
    sectionTitle(card, "IMAGES  ·  FILLS  ·  MASK  ·  GROUP  ·  GRID  ·  SCROLL", 14);

    // A member photo tilted like a pinned picture, in a frame.
    GameObject* frame = makeImage(card, "PhotoFrame", p.surface, {112, 132}, 10);
    frame->get<Image>()->shadowOffset = 4;
    frame->get<Image>()->shadowColor = p.shadow;
    // The photo is added as a child of the frame, so it turns with it and needs no rotation of its
    // own.
    placeTop(frame, -270, 62)->gameObject().transform().localRotation = 8;
    picture(frame, "Photo", "Members/m1", {96, 116}, p.secondary);

    // A radial timer over a faint full ring, with its percentage.
    GameObject* ringBack = picture(card, "TimerBack", "Sprites/circle", {120, 120}, p.outline);
    // Tints the sprite when the art exists; the colour given to picture() reaches just the
    // fallback disc.
    ringBack->get<Image>()->color = p.outline;
    placeTop(ringBack, -138, 66);
    GameObject* timer = picture(ringBack, "Timer", "Sprites/circle", {120, 120}, p.primary);
    auto* ti = timer->get<Image>();
    ti->color = p.primary;
    ti->fillMethod = FillMethod::Radial360;
    // The amount and the "65%" caption below are set separately and have to be changed together.
    ti->fillAmount = 0.65f;
    // Added after the timer so that it is drawn over it: a disc in the surface colour hides the
    // middle and leaves a ring.
    GameObject* hole = makeImage(ringBack, "TimerHole", p.surface, {84, 84});
    hole->get<Image>()->shape = ImageShape::Ellipse;
    makeText(hole, "TimerText", "<b>65%</b>", TextStyle::Body, {80, 40});

    // A rotated mask: the striped card is clipped to the turned square.
    GameObject* mask = makeImage(card, "Mask", p.accent, {96, 96}, 0);
    mask->add<Mask>();
    placeTop(mask, -14, 78)->gameObject().transform().localRotation = 20;
    for (int i = 0; i < 5; ++i) {
        GameObject* stripe = makeImage(mask, "Stripe" + std::to_string(i), i % 2 ? p.secondary : p.primary, {200, 28});
        // The stripes are centred at -56, -28, 0, 28 and 56. At 200 long they reach well past the
        // 96 wide square, so the mask has something to cut on both sides.
        rectOf(stripe)->setPosition({0, -56.f + i * 28});
        stripe->transform().localRotation = -45;
    }

    // A half-transparent group with a star and a heart.
    GameObject* group = GameObject::create("FadedGroup", card);
    rectOf(group)->setSize({120, 120});
    placeTop(group, 110, 66);
    // The group's alpha is multiplied into what its children draw, so star and heart keep their
    // own opaque colours.
    group->add<CanvasGroup>()->alpha = 0.45f;
    GameObject* star = picture(group, "Star", "Sprites/star", {80, 80}, p.accent);
    rectOf(star)->setPosition({-16, 12});
    GameObject* heart = picture(group, "Heart", "Sprites/heart", {64, 64}, p.danger);
    rectOf(heart)->setPosition({26, -22});

    // A grid of game icons.
    GameObject* grid = GameObject::create("IconGrid", card);
    rectOf(grid)->setSize({96, 96});
    placeTop(grid, 222, 50);
    auto* g = grid->add<GridLayout>();
    g->cellSize = {44, 44};
    // Two 44 wide cells and one gap of 8 make 96, the width of the grid, so four icons form two
    // rows of two.
    g->spacing = {8, 8};
    g->constraint = GridLayout::Constraint::FixedColumnCount;
    for (int i = 0; i < 4; ++i) {
        Color tint = i % 2 ? p.secondary : p.success;
        // The loop counts from 0 but the art is numbered from 1, hence i + 1 in the path and i in
        // the name.
        GameObject* icon = picture(grid, "Icon" + std::to_string(i), "Icons/game" + std::to_string(i + 1), {44, 44}, tint);
        (void)icon;
    }
    // A horizontal fill bar under the grid.
    GameObject* barBack = makeImage(card, "BarBack", p.outline, {96, 14}, 7);
    placeTop(barBack, 222, 156);
    GameObject* bar = makeImage(barBack, "Bar", p.success, {96, 14}, 7);
    bar->get<Image>()->fillMethod = FillMethod::Horizontal;
    // Image::draw narrows the bar to 96 * 0.7 = 67.2, and the rest of the track shows behind it.
    bar->get<Image>()->fillAmount = 0.7f;

    // A small scroll view of chips; the last ones are clipped at its edge.
    GameObject* sv = makeScrollView(card, "ChipScroll", {620, 44}, false);
    placeTop(sv, 0, 184);
    auto* hl = scrollContent(sv)->get<LinearLayout>();
    // Height is exact: 32 for a chip plus 6 above and below is the view's 44. Width is meant to
    // overflow: 8 * 118 + 7 * 8 + 12 = 1012 against 620.
    hl->padding = {6, 6, 6, 6};
    hl->spacing = 8;
    const char* chips[] = {"Dance", "Ballad", "Rap", "Live", "Acoustic", "Remix", "Encore", "Fan chant"};
    int k = 0;
    for (const char* c : chips) {
        GameObject* chip = makeButton(scrollContent(sv), "Chip(" + std::to_string(k) + ")", c, [] {},
                                      k % 2 ? ButtonStyle::Secondary : ButtonStyle::Primary, {118, 32});
        chip->get<Image>()->shadowOffset = 0;
        // Half of the chip's height of 32, which makes the ends round.
        chip->get<Image>()->cornerRadius = 16;
        // Depends on makeButton naming its label child "Text".
        chip->find("Text")->get<Text>()->fontSize = 20;
        ++k;
    }
}

}  // namespace

void buildWidgetGallery() {
    const Palette& p = theme().palette;
    GameObject* canvas = makeCanvas("Canvas");
    // Made first so that it lies behind the rest, as later children are drawn on top.
    makeBackground(canvas);
    GameObject* title = makeText(canvas, "Title", "Widget Gallery", TextStyle::Title, {640, 64});
    title->get<Text>()->color = p.primary;
    placeTop(title, 0, 18);
    GameObject* sub = makeText(canvas, "Subtitle", "Every widget of the app, in <b>six languages</b>",
                               TextStyle::Caption, {640, 34});
    placeTop(sub, 0, 78);
    languages(canvas);
    buttons(canvas);
    controls(canvas);
    images(canvas);
}

}  // namespace ostrel::ui
