/*
 * Builds the parts song quizzes have in common: the canvas with its header, the play area, the
 * pregame card, the round label, the turning record and the end panel. The pregame and end panels
 * are returned hidden, and the quiz moves between screens by activating them; clearEndPanel
 * readies the end panel for another round. Round artwork shares one disc sprite, tinted per image,
 * and ListeningDisc turns its record each update from the pitch of a playing source.
 */
#include "games/music/frame/quiz_scene_kit.h"

#include <cmath>

#include "core/endgame/end_game.h"
#include "core/endgame/end_game_panel.h"
#include "core/save/my_utils.h"
#include "platform/engine/clock.h"
#include "platform/l10n/l10n.h"
#include "platform/render/procedural.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace ostrel::music {

namespace {

using ui::rectOf;

constexpr int kEndCanvasOrder = 50;

GameObject* ring(GameObject* parent, const std::string& name, float size, Color c) {
    GameObject* o = ui::makeImage(parent, name, discSprite(), {size, size});
    o->get<ui::Image>()->color = c;
    o->get<ui::Image>()->raycastTarget = false;
    return o;
}

}  // namespace

// The sprite is made on the first call and then shared by each ring. It is white so that an
// image's own colour comes out unchanged when it tints the disc.
std::shared_ptr<render::Sprite> discSprite() {
    static auto s = render::Sprite::whole(render::Texture::fromImage(render::disc(256, {1, 1, 1, 1})), "quiz#disc");
    return s;
}

namespace {
GameObject* makeQuizHeader(GameObject* canvas, const std::string& title) {
    const auto& pal = ui::theme().palette;
    GameObject* bar = ui::makeImage(canvas, "Header", pal.secondary, {720, 150});
    auto* img = bar->get<ui::Image>();
    img->gradient = true;
    img->gradientTop = pal.primary;
    rectOf(bar)->setAnchors({0, 1}, {1, 1}).setPivot({0.5f, 1}).setPosition({0, 0});
    // With the anchors on both top corners, a width of 0 here means exactly as wide as the canvas,
    // replacing the 720 given above; 150 is the real height.
    rectOf(bar)->sizeDelta = {0, 150};
    GameObject* home = ui::makeButton(bar, "toHome()", "\xE2\x86\x90", [] { MyUtils::toHome(); },
                                      ui::ButtonStyle::Ghost, {88, 88});
    rectOf(home)->setAnchor({0, 0.5f}).setPosition({64, -6});
    GameObject* name = ui::makeText(bar, "Title", title, ui::TextStyle::Title, {480, 80});
    rectOf(name)->setPosition({0, -6});
    name->get<ui::Text>()->color = pal.textOnColor;
    name->get<ui::Text>()->bestFit = true;
    // The title is shown as written, even if it holds characters that would read as markup.
    name->get<ui::Text>()->rich = false;
    return bar;
}
}  // namespace

GameObject* makeQuizCanvas(const std::string& title) {
    GameObject* canvas = ui::makeCanvas("QuizCanvas");
    ui::makeBackground(canvas);
    makeQuizHeader(canvas, title);
    return canvas;
}

GameObject* makePlayScreen(GameObject* canvas) {
    GameObject* play = GameObject::create("_PlayUI", canvas);
    // The 150 left free at the top is the header's height; makeQuizPregame uses the same inset, so
    // the three change together.
    rectOf(play)->stretch(0, 150, 0, 0);
    return play;
}

// Returns the text, not the pill around it, so the caller can set the label directly. Hiding the
// returned object leaves the empty pill on screen; its parent has to be hidden for that.
GameObject* makeRoundLabel(GameObject* parent, const std::string& textName, float yFromTop) {
    const auto& t = ui::theme();
    GameObject* pill = ui::makeImage(parent, textName + "Pill", t.palette.surface, {300, 80}, 40);
    rectOf(pill)->setAnchor({0.5f, 1}).setPosition({0, -yFromTop});
    pill->get<ui::Image>()->shadowOffset = t.shadowOffset;
    pill->get<ui::Image>()->shadowColor = t.palette.shadow;
    pill->get<ui::Image>()->raycastTarget = false;
    GameObject* txt = ui::makeText(pill, textName, "", ui::TextStyle::Heading, {280, 80});
    txt->get<ui::Text>()->color = t.palette.secondary;
    return txt;
}

GameObject* makeQuizPregame(GameObject* canvas, const std::string& panelName, const std::string& title,
                            const std::string& howTo, const std::string& startName, std::function<void()> onStart) {
    const auto& pal = ui::theme().palette;
    GameObject* panel = GameObject::create(panelName, canvas);
    rectOf(panel)->stretch(0, 150, 0, 0);
    GameObject* card = ui::makePanel(panel, "HowTo", {620, 700});
    rectOf(card)->setPosition({0, 60});
    GameObject* disc = ring(card, "Record", 220, pal.text);
    rectOf(disc)->setAnchor({0.5f, 1}).setPosition({0, -160});
    GameObject* label = ring(disc, "Label", 96, pal.primary);
    GameObject* note = ui::makeText(label, "Note", "\xE2\x99\xAA", ui::TextStyle::Title, {96, 96});
    note->get<ui::Text>()->color = pal.textOnColor;
    GameObject* name = ui::makeText(card, "Title", title, ui::TextStyle::Title, {560, 80});
    rectOf(name)->setAnchor({0.5f, 1}).setPosition({0, -320});
    name->get<ui::Text>()->color = pal.primary;
    GameObject* how = ui::makeText(card, "Text", howTo, ui::TextStyle::Body, {540, 260});
    rectOf(how)->setAnchor({0.5f, 0}).setPosition({0, 170});
    how->get<ui::Text>()->bestFit = true;
    // Longer instructions shrink to fit the 540 by 260 box, but not below this size.
    how->get<ui::Text>()->minSize = 20;
    // The button only runs onStart: nothing here hides the panel on a tap, so the callback has to
    // do that itself.
    GameObject* start = ui::makeButton(panel, startName, l10n::translate("Quiz_Start"), std::move(onStart),
                                       ui::ButtonStyle::Primary, {400, 110});
    rectOf(start)->setAnchor({0.5f, 0}).setPosition({0, 170});
    panel->setActive(false);
    return panel;
}

GameObject* makeQuizEndPanel(const std::string& panelName, std::function<void()> onReplay,
                             const std::string& replayName) {
    // The panel gets a canvas of its own, so hiding the quiz canvas or its screens does not hide
    // the result. Only the panel is deactivated below; the canvas stays active, and showing the
    // result takes a single setActive on the panel.
    GameObject* canvas = ui::makeCanvas("EndCanvas", kEndCanvasOrder);
    GameObject* panel = buildEndGamePanel(canvas, panelName, std::move(onReplay), replayName);
    panel->setActive(false);
    return panel;
}

// Stars and the completion object are switched off one by one because hiding the panel leaves
// their own active flags set, and they would reappear with the next result. A null panel is
// ignored, and one without EndGame is still hidden.
void clearEndPanel(GameObject* panel) {
    if (!panel) return;
    if (auto* over = panel->get<EndGame>()) {
        for (auto& s : over->stars)
            if (s) s->setActive(false);
        if (over->dlCompletion) over->dlCompletion->setActive(false);
    }
    panel->setActive(false);
}

void ListeningDisc::update() {
    float speed = 0;
    // If several sources play at once, the last one in the list sets the speed.
    for (auto& s : sources)
        if (s && s->isPlaying()) speed = s->pitch();
    // The turn follows the pitch, so a song at pitch 2 spins the record twice as fast as at 1 and
    // a negative pitch turns it the other way. With nothing playing the speed is 0 and the record
    // keeps its angle. Multiplying by deltaTime makes the speed independent of the frame rate.
    if (speed != 0 && vinyl) vinyl->transform().localRotation -= speed * degreesPerSecond * Time::deltaTime();
}

GameObject* makeListeningDisc(GameObject* parent, const std::string& name, float size,
                              std::vector<audio::AudioSource*> sources) {
    const auto& pal = ui::theme().palette;
    GameObject* root = GameObject::create(name, parent);
    rectOf(root)->setSize({size, size});
    // The glow hangs on the root, not on the vinyl, so it stays still while the record turns.
    GameObject* glow = ring(root, "Glow", size, Color{pal.secondary.r, pal.secondary.g, pal.secondary.b, 0.25f});
    (void)glow;
    GameObject* vinyl = ring(root, "Vinyl", size * 0.9f, Color::rgba8(40, 32, 64));
    // Each smaller, slightly lighter disc covers the middle of the one before, which leaves rings.
    // For size 400 the vinyl is 360 and the discs 312, 264 and 216, so each visible band is 24
    // wide and all stay outside the label of 136.
    for (int k = 1; k <= 3; ++k)
        ring(vinyl, "Groove" + std::to_string(k), size * (0.9f - 0.12f * k), Color::rgba8(54 + 6 * k, 44 + 4 * k, 86));
    // A light sheen shows the record turning.
    GameObject* sheen = ring(vinyl, "Sheen", size * 0.86f, Color{1, 1, 1, 0.14f});
    sheen->get<ui::Image>()->fillMethod = ui::FillMethod::Radial360;
    // 0.12 of the full circle is a wedge of about 43 degrees; the grooves are concentric and look
    // the same at every angle.
    sheen->get<ui::Image>()->fillAmount = 0.12f;
    GameObject* label = ring(vinyl, "Label", size * 0.34f, pal.primary);
    GameObject* note = ui::makeText(label, "Note", "\xE2\x99\xAB", ui::TextStyle::Title, {size * 0.3f, size * 0.3f});
    note->get<ui::Text>()->color = pal.textOnColor;
    ring(label, "Hole", size * 0.04f, pal.background);
    auto* disc = root->add<ListeningDisc>();
    // Only the vinyl is turned; the sheen, label, note and hole are its descendants and go round
    // with it.
    disc->vinyl = vinyl;
    for (auto* s : sources) disc->sources.push_back(s);
    return root;
}

}  // namespace ostrel::music
