// Layouts of the Double Play stages answered by taps: the sum, the birth
// year, the colour, the member, the tap count, the number order, the photo
// that shows up and the song.
#include <algorithm>
#include <string>

#include "games/arcade/frame/scene_kit.h"
#include "games/music/double_play/dpl_quiz_stages.h"
#include "games/music/double_play/dpl_song_stage.h"
#include "games/music/double_play/dpl_stage_kit.h"
#include "games/music/double_play/dpl_tap_stages.h"
#include "games/music/frame/quiz_scene_kit.h"
#include "platform/audio/audio_source.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace ostrel::DoublePlay {

namespace {
using l10n::translate;
using ui::rectOf;

// The members' birth years, in roster order.
constexpr std::array<int, 7> kBirthYears{1998, 2000, 1997, 1999, 2001, 2002, 2003};

// indexed("UserAnswer", 2) gives "UserAnswer(2)": a button is named after the call it makes, index
// included.
std::string indexed(const char* op, int i) { return std::string(op) + "(" + std::to_string(i) + ")"; }

// A packaged shape in white with its own shading, so a tint paints it in
// exactly the colour asked about (the packaged star and heart are coloured).
std::shared_ptr<render::Sprite> paintableShape(const std::string& path) {
    // A missing sprite, or one without a texture, comes back as it is, so the result may be null.
    std::shared_ptr<render::Sprite> base = arcade::sprite(path);
    if (!base || !base->texture) return base;
    // The changes go into a local image and from there into a new texture, so the packaged sprite
    // keeps its colours.
    image::Image img = base->texture->pixels();
    // Starting at 1 keeps the division below valid for an all-black image. The search looks at the
    // colour channels alone; alpha is neither read nor changed.
    uint8_t brightest = 1;
    for (size_t i = 0; i + 3 < img.rgba.size(); i += 4)
        brightest = std::max({brightest, img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]});
    for (size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
        // Taking the largest channel drops the hue but keeps the shading. If the brightest value
        // is 200, a pixel of (200, 150, 0) becomes 255 in all three channels, and one of (100, 40,
        // 0) becomes 255 * 100 / 200 = 127.
        uint8_t v = std::max({img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]});
        uint8_t lit = uint8_t(std::min(255, 255 * v / brightest));
        img.rgba[i] = img.rgba[i + 1] = img.rgba[i + 2] = lit;
    }
    // The suffix gives the white version a name of its own beside the packaged sprite.
    return render::Sprite::whole(render::Texture::fromImage(std::move(img)), path + "#white");
}

// A white ring behind a photo, so a photo reads as a badge.
void photoFrame(GameObject* parent, Vec2 at, float size) {
    // The extra 16 leaves a ring of 8 on each side. Call this before placing the photo, which has
    // to lie on top.
    placedImage(parent, "PhotoFrame", music::discSprite(), {1, 1, 1, 1}, {size + 16, size + 16}, at);
}
}  // namespace

// Buttons and answerTexts share the index i, so the number passed to UserAnswer also names the
// label that was tapped. Each callback copies i, since a reference to the loop variable would
// dangle. The question itself waits for playEvent and is not made during the build.
void buildMathStage(const StageKit& kit) {
    DPLGame* game = makeStage(kit, "DPLSMath", 6);
    auto* stage = game->gameObject().add<DPLSMath>();
    stage->myManager = game;
    stage->question = questionPill(game, 170, 460, ui::TextStyle::Title);
    for (int i = 0; i < DPLSMath::kAnswers; ++i) {
        GameObject* b = answerButton(game, &game->gameObject(), indexed("UserAnswer", i), {170, 130},
                                     {-190.f + 190.f * i, -60}, [stage, i] { stage->UserAnswer(i); });
        stage->answerTexts[i] = labelOf(b);
    }
    game->playEvent = [stage] { stage->MakeAQuestion(); };
}

void buildBirthStage(const StageKit& kit) {
    DPLGame* game = makeStage(kit, "DPLSBirth", 6);
    auto* stage = game->gameObject().add<DPLSBirth>();
    stage->myManager = game;
    // The three lists are matched by index: entry i of the pictures, the names and the years
    // belongs to the same member, so none of them may be reordered alone.
    stage->mAvatar = kit.avatars;
    stage->libOfName = kit.names;
    stage->bYears = kBirthYears;
    stage->nameText = questionPill(game, 190);
    photoFrame(&game->gameObject(), {0, 30}, 180);
    GameObject* photo = placedImage(&game->gameObject(), "Photo", nullptr, {1, 1, 1, 1}, {180, 180}, {0, 30});
    stage->photo = photo->get<ui::Image>();
    for (int i = 0; i < DPLSBirth::kAnswers; ++i) {
        GameObject* b = answerButton(game, &game->gameObject(), indexed("UserAnswer", i), {170, 100},
                                     {-190.f + 190.f * i, -170}, [stage, i] { stage->UserAnswer(i); });
        stage->answerTexts[i] = labelOf(b);
    }
    stage->askEnd = translate("DPL_BirthAsk");
    game->playEvent = [stage] { stage->MakeAQuestion(); };
}

void buildColorStage(const StageKit& kit) {
    // Sprites and terms are matched by index and hold three entries each, so kCount must not
    // exceed 3.
    static const char* kShapeSprites[] = {"Sprites/star", "Sprites/triangle", "Sprites/heart"};
    static const char* kShapeTerms[] = {"DPL_Star", "DPL_Triangle", "DPL_Heart"};
    DPLGame* game = makeStage(kit, "DPLSColor", 6);
    auto* stage = game->gameObject().add<DPLSColor>();
    stage->myManager = game;
    stage->oColors = {Color::rgba8(235, 52, 64), Color::rgba8(255, 196, 0), Color::rgba8(36, 132, 255)};
    stage->askStart = translate("DPL_ColorAsk");
    stage->askEnd = translate("DPL_ColorAskEnd");
    stage->question = questionPill(game, 190, 560);
    GameObject* tray = placedBlock(&game->gameObject(), "ShapeTray", {1, 1, 1, 0.85f}, {540, 170}, {0, 30}, 28);
    for (int i = 0; i < DPLSColor::kCount; ++i) {
        stage->shapeNames[i] = translate(kShapeTerms[i]);
        // The shapes are children of the tray, so their x of -175, 0 and 175 counts from its
        // centre. The white tint changes nothing until the stage paints them.
        GameObject* s = placedImage(tray, "Shape" + std::to_string(i), paintableShape(kShapeSprites[i]), {1, 1, 1, 1},
                                    {130, 130}, {-175.f + 175.f * i, 0});
        stage->shapes[i] = s->get<ui::Image>();
        // These buttons carry no text, so the stage is given their background image where the
        // other quizzes hand over a label.
        GameObject* b = ui::makeButton(&game->gameObject(), indexed("UserAnswer", i), "", [stage, i] { stage->UserAnswer(i); },
                                       ui::ButtonStyle::Secondary, {150, 100});
        rectOf(b)->setPosition({-190.f + 190.f * i, -170});
        stage->aBacks[i] = b->get<ui::Image>();
    }
    game->playEvent = [stage] { stage->MakeAQuestion(); };
}

void buildMemberStage(const StageKit& kit) {
    DPLGame* game = makeStage(kit, "DPLSMember", 5);
    auto* stage = game->gameObject().add<DPLSMember>();
    stage->myManager = game;
    stage->libOfName = kit.names;
    stage->askStart = translate("DPL_Tap");
    stage->question = questionPill(game, 200);
    for (int i = 0; i < int(kit.avatars.size()); ++i) {
        // Four go in the upper row, at x -195, -65, 65 and 195, and the rest below: 4 to 6 at
        // -130, 0 and 130. The lower row is centred for seven members only; an eighth would land
        // at 260. A framed photo is 112 + 16 = 128 wide, so the step of 130 leaves 2 between
        // neighbours.
        bool top = i < 4;
        Vec2 at = top ? Vec2{-195.f + 130.f * i, 55} : Vec2{-130.f + 130.f * (i - 4), -115};
        photoFrame(&game->gameObject(), at, 112);
        photoButton(&game->gameObject(), indexed("TapAnAnswer", i), kit.avatars[i], {112, 112}, at,
                    [stage, i] { stage->TapAnAnswer(i); });
    }
    game->playEvent = [stage] { stage->MakeAQuestion(); };
}

void buildCountTapStage(const StageKit& kit) {
    DPLGame* game = makeStage(kit, "DPLSCountTap", 8);
    auto* stage = game->gameObject().add<DPLSCountTap>();
    stage->myManager = game;
    stage->mAvatar = kit.avatars;
    stage->libOfName = kit.names;
    stage->tapTerm = translate("G_Tap");
    stage->timesTerm = translate("Note_29_7");
    stage->question = questionPill(game, 190, 560);
    // Pulse, frame and photo share one centre and are stacked in the order they are made. The
    // pulse is 262 wide and the frame 246, so 8 of the pulse show all round.
    GameObject* pulse = placedImage(&game->gameObject(), "Pulse", music::discSprite(), ui::theme().palette.accent,
                                    {262, 262}, {-110, -50});
    stage->pulse = pulse;
    photoFrame(&game->gameObject(), {-110, -50}, 230);
    GameObject* photo = photoButton(&game->gameObject(), "TapIDol()", nullptr, {230, 230}, {-110, -50},
                                    [stage] { stage->TapIDol(); });
    stage->photo = photo->get<ui::Image>();
    answerButton(game, &game->gameObject(), "ClickSubmit()", {200, 110}, {185, -50}, [stage] { stage->ClickSubmit(); },
                 translate("DPL_Submit"), ui::TextStyle::Heading);
    game->playEvent = [stage] { stage->MakeAQuestion(); };
}

void buildNumOrderStage(const StageKit& kit) {
    constexpr int kButtons = 6;
    DPLGame* game = makeStage(kit, "DPLSNumOrder", 7);
    auto* stage = game->gameObject().add<DPLSNumOrder>();
    stage->myManager = game;
    stage->ascendingTerm = translate("Note_29_5");
    stage->descendingTerm = translate("Note_29_6");
    stage->question = questionPill(game, 190, 560);
    for (int i = 0; i < kButtons; ++i) {
        // Two rows of three: i = 4 gives 4 % 3 = 1, so x 0, and the lower row at y -140.
        Vec2 at{-185.f + 185.f * (i % 3), i < 3 ? 30.f : -140.f};
        GameObject* b = answerButton(game, &game->gameObject(), indexed("UserTapANumber", i), {160, 130}, at,
                                     [stage, i] { stage->UserTapANumber(i); });
        // Button and text are pushed together, so both lists keep the same index, the one passed
        // to UserTapANumber.
        stage->numButtons.push_back(b);
        stage->numTexts.push_back(labelOf(b));
    }
    game->playEvent = [stage] { stage->MakeAQuestion(); };
}

void buildShowUpStage(const StageKit& kit) {
    DPLGame* game = makeStage(kit, "DPLSShowUp", 6);
    auto* stage = game->gameObject().add<DPLSShowUp>();
    stage->myManager = game;
    stage->mAvatar = kit.avatars;
    stage->libOfName = kit.names;
    stage->askStart = translate("DPL_Tap");
    stage->askEnd = translate("DPL_WhenAppear");
    stage->question = questionPill(game, 190, 560);
    // Where the photo will show: a faint spot with a question mark.
    GameObject* spot = placedImage(&game->gameObject(), "Spot", music::discSprite(), {1, 1, 1, 0.55f}, {250, 250},
                                   {0, -50});
    GameObject* mark = ui::makeText(spot, "Mark", "?", ui::TextStyle::Title, {200, 200});
    mark->get<ui::Text>()->color = ui::theme().palette.textMuted;
    mark->get<ui::Text>()->fontSize = 120;
    // Frame and photo hang under one holder, so a single setActive shows or hides both. Its origin
    // is the centre of the spot, and the frame, 246 wide, covers the question mark.
    GameObject* holder = GameObject::create("ShowHimUp", &game->gameObject());
    rectOf(holder)->setSize({250, 250}).setPosition({0, -50});
    photoFrame(holder, {0, 0}, 230);
    // The callback checks no timing: the photo can only be tapped while its holder is active, so a
    // tap that arrives counts as a success.
    GameObject* photo = photoButton(holder, "WhenSuccess()", nullptr, {230, 230}, {0, 0}, [game] { game->WhenSuccess(); });
    stage->photoObject = holder;
    stage->photo = photo->get<ui::Image>();
    holder->setActive(false);
    game->playEvent = [stage] { stage->MakeAQuestion(); };
    game->stopEvent = [stage] { stage->StopPlay(); };
}

void buildSongStage(const StageKit& kit) {
    DPLGame* game = makeStage(kit, "DPLSSong", 10);
    auto* stage = game->gameObject().add<DPLSSong>();
    auto* source = game->gameObject().add<audio::AudioSource>();
    stage->myManager = game;
    // The stage and the listening disc below are given the same source, so both deal with the one
    // song being played.
    stage->mPlayer = source;
    ui::Text* ask = questionPill(game, 200);
    ask->text = translate("DPL_SongAsk");
    GameObject* disc = music::makeListeningDisc(&game->gameObject(), "Record", 130, {source});
    rectOf(disc)->setPosition({0, 75});
    for (int i = 0; i < DPLSSong::kOptions; ++i) {
        // Two columns and two rows: i = 3 lands at (145, -165). Every index from 2 up uses the
        // lower row, so a fifth option would cover the third.
        Vec2 at{i % 2 == 0 ? -145.f : 145.f, i < 2 ? -55.f : -165.f};
        GameObject* b = answerButton(game, &game->gameObject(), indexed("UserAnswer", i), {280, 96}, at,
                                     [stage, i] { stage->UserAnswer(i); }, "", ui::TextStyle::Body);
        stage->titleTexts[i] = labelOf(b);
    }
    game->playEvent = [stage] { stage->MakeAQuestion(); };
    game->stopEvent = [stage] { stage->StopPlay(); };
}

}  // namespace ostrel::DoublePlay
