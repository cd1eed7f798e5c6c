/*
 * Builds Hearty's scene in code and wires it together. The controller, its sounds and its timer
 * come first, then the play canvas with the top bar and the two pictures, then the instruction
 * band and the end panel. Both pictures come from makePicture with the same slot table, so a slot
 * has the same index on each. A tap runs from a ring's button through HeartMem::HeartClick to the
 * HeartControl passed in, which is why the controller must exist before the pictures.
 */
#include "games/arcade/hearty/heart_scene.h"

#include <array>

#include "core/save/temp_save.h"
#include "games/arcade/frame/canvas_kit.h"
#include "games/arcade/frame/scene_parts.h"
#include "games/arcade/hearty/heart_control.h"
#include "games/arcade/hearty/heart_mem.h"
#include "platform/audio/clip.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {

constexpr int kGameNumber = 22;
constexpr float kSampleSize = 300, kPlaySize = 500;
// The heart slots, as fractions of the picture from its centre (y up): a
// loose three by three, uneven so that a turned picture does not map onto
// itself.
constexpr std::array<Vec2, 9> kSlots{{{-0.31f, 0.30f},
                                      {0.02f, 0.35f},
                                      {0.33f, 0.27f},
                                      {-0.35f, -0.02f},
                                      {0.04f, 0.04f},
                                      {0.34f, -0.06f},
                                      {-0.28f, -0.33f},
                                      {0.03f, -0.35f},
                                      {0.32f, -0.30f}}};
using ui::rectOf;

std::shared_ptr<render::Sprite> heartSprite() { return arcade::sprite("Sprites/heart"); }

// A picture with its slots: a faint ring marks each, and the heart over it
// is hidden until the game shows it. On the play picture each ring is the
// slot's button.
HeartMem* makePicture(GameObject* parent, const std::string& name, float size, float yFromTop, bool tappable,
                      HeartControl* control) {
    ui::Image* photo = arcade::makePhotoFrame(parent, name, {size, size});
    // HeartMem goes on the frame, the parent of both the photo and the rings, so turning it
    // carries the hearts round with the picture.
    GameObject* frame = photo->gameObject().parent();
    rectOf(frame)->setAnchor({0.5f, 1}).setPosition({0, yFromTop});
    auto* mem = frame->add<HeartMem>();
    mem->hControl = control;
    mem->iMem = photo;
    // Ring and slot offsets scale with the picture: the ring is 57 wide on the sample (300) and 95
    // on the play picture (500).
    const float ring = size * 0.19f;
    for (size_t i = 0; i < kSlots.size(); ++i) {
        const std::string id = std::to_string(i);
        GameObject* slot = ui::makeImage(frame, tappable ? "HeartClick(" + id + ")" : "Slot" + id,
                                         arcade::sprite("Sprites/ring"), {ring, ring});
        // Slot 0 lands at (-93, 90) on the sample and at (-155, 150) on the play picture, the same
        // spot in proportion.
        rectOf(slot)->setPosition({kSlots[i].x * size, kSlots[i].y * size});
        slot->get<ui::Image>()->color = {1, 1, 1, 0.55f};
        slot->get<ui::Image>()->raycastTarget = tappable;
        if (tappable) {
            // Each button captures its own copy of the index, which HeartControl uses to look up
            // chosenHeart.
            int32_t n = int32_t(i);
            slot->add<ui::Button>()->onClick = [mem, n] { mem->HeartClick(n); };
        }
        GameObject* heart = ui::makeImage(slot, "Heart", heartSprite(), {ring * 0.92f, ring * 0.92f});
        // The heart lies over the ring, so it must let taps through to the ring's button.
        heart->get<ui::Image>()->raycastTarget = false;
        heart->setActive(false);
        // Added in slot order: the position in myHearts is the slot number that ChangeMe and
        // AHeartClicked index by.
        mem->myHearts.push_back(heart);
    }
    return mem;
}

// yFromTop is measured from the parent's top edge with y up, so a negative value moves the label
// down.
ui::Text* label(GameObject* parent, const std::string& name, const std::string& text, Vec2 size, Color color,
                float yFromTop) {
    GameObject* o = ui::makeText(parent, name, text, ui::TextStyle::Heading, size);
    rectOf(o)->setAnchor({0.5f, 1}).setPosition({0, yFromTop});
    return ui::boldLabel(o, color);
}

}  // namespace

void buildHeartyScene() {
    const auto& pal = ui::theme().palette;
    arcade::makeCamera({0, 0, -10}, 5, {Color::rgba8(120, 30, 80), Color::rgba8(250, 130, 150), 30});

    GameObject* controlObj = GameObject::create("HeartControl");
    auto* control = controlObj->add<HeartControl>();
    control->sound = controlObj->add<audio::AudioSource>();
    // The order matters: AHeartClicked plays index 0 for a right tap and 1 for a wrong one.
    control->soundFX = {Resources::load<audio::Clip>("Sounds/right"), Resources::load<audio::Clip>("Sounds/wrong")};
    auto* timer = controlObj->add<TimerControl>();
    timer->theControl = controlObj;
    control->theTimer = timer;
    // With no pictures here MakeANewQuestion gives up early and no tap is ever accepted.
    control->mbIMG = arcade::memberFaces();

    GameObject* playUI = arcade::makePlayCanvas("_PlayUI");

    // The top bar: the way home, the score, the countdown once it runs.
    GameObject* quit = ui::makeButton(playUI, "ClickQuit()", "×", [control] { control->ClickQuit(); },
                                      ui::ButtonStyle::Secondary, {96, 96});
    rectOf(quit)->setAnchor({0, 1}).setPosition({80, -80});
    control->scoreTxt = arcade::makeCountPill(playUI, "ScorePill", "_ScoreTxt", {170, 96});
    // makeCountPill returns the text inside the pill, so the pill itself is placed through the
    // text's parent.
    rectOf(control->scoreTxt->gameObject().parent())->setAnchor({0.5f, 1}).setPosition({0, -80});
    ui::Text* count = arcade::makeCountPill(playUI, "_CountdownTxt", "txtCount", {170, 96});
    GameObject* countPill = count->gameObject().parent();
    rectOf(countPill)->setAnchor({1, 1}).setPosition({-110, -80});
    count->color = pal.secondary;
    timer->txtCount = count;
    // The controller gets the whole pill, to show, hide and shake it, while the timer above gets
    // only the text.
    control->countdownTxt = countPill;

    label(playUI, "SampleCaption", l10n::translate("HT_Find"), {640, 56}, pal.textOnColor, -168);
    // Positions are the pictures' centres, hence the half sizes: the sample is centred at -380 and
    // spans -230 to -530, the play picture is centred at -930 and spans -680 to -1180.
    control->sampleHeart = makePicture(playUI, "_SampleHeart", kSampleSize, -180 - 50 - kSampleSize / 2, false, control);
    control->playHeart = makePicture(playUI, "_PlayHeart", kPlaySize, -680 - kPlaySize / 2, true, control);

    // The instructions: a band between the two pictures that lets every tap
    // through, since play begins with the first right tap on the picture.
    GameObject* pregame = ui::makeCanvas("_Pregame", 10);
    GameObject* band = ui::makeImage(pregame, "HowToBand", Color{0.15f, 0.04f, 0.16f, 0.6f}, {660, 110}, 40);
    // Centred at -615 and 110 high, the band covers -560 to -670, inside the gap between the
    // pictures from -530 to -680.
    rectOf(band)->setAnchor({0.5f, 1}).setPosition({0, -615});
    band->get<ui::Image>()->raycastTarget = false;
    GameObject* how = ui::makeText(band, "HowTo", l10n::translate("HT_HowTo"), ui::TextStyle::Body, {620, 100});
    ui::boldLabel(how, pal.textOnColor)->bestFit = true;
    how->get<ui::Text>()->wrap = true;

    // ResetTheGame shows the first two of these panels and hides the third at the start of every
    // game.
    control->session.pregame = pregame;
    control->session.playLayout = playUI;
    // The end panel's action restarts within the same scene: ResetTheGame clears the score and the
    // round count and draws a new question, with nothing rebuilt.
    control->session.endPanel = arcade::makeEndPanel("_Over", [control] { control->ResetTheGame(); },
                                                     "ResetTheGame()");
}

}  // namespace ostrel
