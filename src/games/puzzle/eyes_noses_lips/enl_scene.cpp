/*
 * Builds the whole screen in code and wires its parts together, so that the two behaviours find
 * the objects they work on. ENL_Main and ENL_Play are created first and given Refs to each other,
 * because the helpers below write the labels, containers, window and name buttons straight into
 * them. The level tables, sounds, lives and wallet are handed over next, then the play area is
 * filled from top to bottom. Taps come back through small lambdas that call UserAnswer on ENL_Play
 * or a Click method on ENL_Main.
 */
#include "games/puzzle/eyes_noses_lips/enl_scene.h"

#include <string>

#include "core/lives/life_manager.h"
#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "core/wallet/flower_manager.h"
#include "games/puzzle/eyes_noses_lips/enl_level.h"
#include "games/puzzle/eyes_noses_lips/enl_main.h"
#include "games/puzzle/eyes_noses_lips/enl_play.h"
#include "games/puzzle/eyes_noses_lips/enl_window.h"
#include "games/puzzle/frame/priced_help.h"
#include "games/puzzle/frame/scene_kit.h"
#include "platform/engine/resources.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {
using ui::rectOf;

constexpr float kPhotoTop = 84;  // below the play area's top edge, under the level pill

// "Level 3" on the left, the question on the right.
void makeHeader(GameObject* play, ENL_Main* main) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* pill = ui::makePanel(play, "LevelPill", {220, 64});
    pill->get<ui::Image>()->cornerRadius = 32;
    rectOf(pill)->setAnchor({0, 1}).setPivot({0, 1}).setPosition({24, -10});
    GameObject* lvl = ui::makeText(pill, "_LvlText", "Level 1", ui::TextStyle::Heading, {200, 56});
    ui::boldLabel(lvl, p.text);
    main->lvlText = lvl->get<ui::Text>();
    GameObject* ask = ui::makeText(play, "Question", l10n::translate("ENL_WhoIsIt"), ui::TextStyle::Body, {440, 64},
                                   ui::TextAnchor::MiddleRight);
    ui::boldLabel(ask, p.textMuted);
    rectOf(ask)->setAnchor({1, 1}).setPivot({1, 1}).setPosition({-28, -10});
}

// The photo frame: a dark card that hides the photo, the window (a turned
// mask holding the photo) and its white edge.
void makePhotoFrame(GameObject* play, ENL_Main* main, ENL_Play* game) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* frame = GameObject::create("_PContainer", play);
    // 720 by 405 is 16:9. ENL_Main::CalculateSizes sets the size again from the canvas at start,
    // so this one holds only until then.
    rectOf(frame)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, -kPhotoTop}).setSize({720, 405});
    auto* back = frame->add<ui::Image>();
    back->color = p.text;
    frame->add<ui::Mask>();
    main->pContainer = frame;
    // Faint question marks on the cover.
    for (int i = 0; i < 6; ++i) {
        GameObject* q = ui::makeText(frame, "Mark", "?", ui::TextStyle::Title, {120, 120});
        ui::Text* t = ui::boldLabel(q, {1, 1, 1, 0.07f});
        t->fontSize = 110;
        // The marks stand 120 apart and alternate below and above the middle: i = 0 at (-300,
        // -80), i = 1 at (-180, 80), i = 5 at (300, 80).
        rectOf(q)->setPosition({-300.f + i * 120, (i % 2 ? 80.f : -80.f)});
    }
    // The edge is the window's sibling, since as a child it would be cut by the window's mask.
    // ENLWindow keeps it 6 units larger on each side, so a 100 by 100 window has a 112 by 112
    // edge.
    GameObject* edge = ui::makeImage(frame, "WindowEdge", {1, 1, 1, 0.9f}, {100, 100}, 10);
    edge->get<ui::Image>()->raycastTarget = false;
    GameObject* window = GameObject::create("theWindow", frame);
    rectOf(window)->setSize({100, 100});
    // The mask needs an image for its shape but must not draw it, or a plain rectangle would show
    // before the photo is there.
    window->add<ui::Mask>()->showGraphic = false;
    window->add<ui::Image>()->raycastTarget = false;
    GameObject* photo = GameObject::create("thePhoto", window);
    rectOf(photo)->setSize({720, 405});
    auto* img = photo->add<ui::Image>();
    img->raycastTarget = false;
    // Hidden until ENL_Play::fetchPhoto has a texture to put in it; LoadLevel hides it again for
    // each new level.
    photo->setActive(false);
    // ENLWindow undoes the window's placement on the photo. With the window at (100, 0) turned by
    // 90 degrees, the photo goes to (0, 100) turned by -90 inside it, which is the frame's centre
    // again.
    auto* follow = window->add<ENLWindow>();
    follow->photo = photo;
    follow->outline = edge;
    game->theWindow = window;
    game->thePhoto = img;
    GameObject* loading = puzzle::makeLoadingSign(frame, "_Loading");
    main->flow.loading = loading;
}

// Seven names in two columns, the last one centred.
void makeNames(GameObject* play, ENL_Main* main, ENL_Play* game) {
    GameObject* names = GameObject::create("_QContainer", play);
    // The names begin 24 under the photo: 84 + 405 + 24 = 513 below the top edge. CalculateSizes
    // replaces both position and size at start.
    rectOf(names)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, -(kPhotoTop + 405 + 24)}).setSize({720, 470});
    main->qContainer = names;
    // The handlers hold a Ref and test it before the call, so a tap with an empty Ref does
    // nothing.
    Ref<ENL_Play> self(game);
    const int count = int(tempSave::members.size());
    // The index ties three lists together: button k shows members[k], is stored as opts[k], and
    // UserAnswer(k) compares mems[k], which ENL_Main::start copies from the same members. Skipping
    // or reordering buttons here would make a tap answer with another name.
    for (int k = 0; k < count; ++k) {
        GameObject* b = ui::makeButton(names, "UserAnswer(" + std::to_string(k) + ")", tempSave::members[size_t(k)],
                                       [self, k] {
                                           if (self) self->UserAnswer(k);
                                       },
                                       ui::ButtonStyle::Secondary, {316, 92});
        int row = k / 2, col = k % 2;
        // With seven names, k = 5 is in row 2 on the right, at (170, -216), and k = 6 is last
        // without a partner, so it sits at (0, -324). An even count leaves both columns full and
        // centres none.
        float x = (k == count - 1 && count % 2 == 1) ? 0 : (col == 0 ? -170.f : 170.f);
        rectOf(b)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({x, -row * 108.f});
        game->opts.push_back(b);
    }
}

void makeBottomBar(GameObject* play, ENL_Main* main) {
    Ref<ENL_Main> self(main);
    GameObject* bar = GameObject::create("BottomBar", play);
    rectOf(bar)->setAnchors({0, 0}, {1, 0}).setPivot({0.5f, 0}).setSizeDelta({0, 110}).setPosition({0, 24});
    // A tap only asks: ClickHelpRemove checks that the help is useful and takes the payment before
    // a name goes. The price label's Ref is filled in through the last argument, and
    // ENL_Main::start writes the cost into it.
    GameObject* remove = puzzle::makePricedHelp(bar, "ClickHelpRemove()", l10n::translate("ENL_HelpRemove"), ENL_Main::costRemove,
                                  [self] {
                                      if (self) self->ClickHelpRemove();
                                  },
                                  main->priceRemove);
    rectOf(remove)->setPosition({-226, 0});
    // Kept so that optionsLeft can hide the button once a single name remains.
    main->btnHelpRemove = remove;
    // This help can be bought more than once in a level, and each purchase multiplies the current
    // size: 100 becomes 150, then 225. LoadLevel puts the row's size back.
    GameObject* wider = puzzle::makePricedHelp(bar, "ClickHelpWider()", l10n::translate("ENL_HelpWider"), ENL_Main::costWider,
                                 [self] {
                                     if (self) self->ClickHelpWider();
                                 },
                                 main->priceWide);
    rectOf(wider)->setPosition({32, 0});
    main->btnHelpWider = wider;
    GameObject* reset = ui::makeButton(bar, "ProgressToReset()", "\u21BA", [self] {
        if (self) self->ProgressToReset();
    }, ui::ButtonStyle::Ghost, {92, 92});
    rectOf(reset)->setPosition({204, 0});
    GameObject* home = ui::makeButton(bar, "ClickQuit()", "\u2302", [self] {
        if (self) self->ClickQuit();
    }, ui::ButtonStyle::Secondary, {92, 92});
    rectOf(home)->setPosition({302, 0});
}

}  // namespace

void buildEyesNosesLipsScene() {
    GameObject* canvas = ui::makeCanvas("Canvas");
    ui::makeBackground(canvas);

    GameObject* mainObj = GameObject::create("ENL_Main");
    auto* main = mainObj->add<ENL_Main>();
    main->sound = mainObj->add<audio::AudioSource>();
    main->clips = {Resources::load<audio::Clip>("Sounds/wrong"), Resources::load<audio::Clip>("Sounds/win")};
    GameObject* playObj = GameObject::create("ENL_Play");
    auto* game = playObj->add<ENL_Play>();
    // Row n of the map and row n of the answers describe the same level, so the two lists must
    // stay in step. ENL_Main::start counts only as many levels as the shorter one has.
    enl::Tables tables = enl::loadTables();
    game->listMap = std::move(tables.map);
    game->listAnswer = std::move(tables.answers);
    game->enlMain = main;
    game->sound = main->sound;
    game->helpClip = Resources::load<audio::Clip>("Sounds/coin");
    main->enlPlay = game;

    puzzle::LevelTopBar top = puzzle::makeTopBar(canvas, mainObj);
    main->flow.lives = top.lives;
    main->flow.wallet = top.wallet;

    GameObject* play = puzzle::makeScreenPanel(canvas, "_PlayArea");
    makeHeader(play, main);
    makePhotoFrame(play, main, game);
    makeNames(play, main, game);
    makeBottomBar(play, main);
    // ENL_Main shows this panel when a level is ready and hides it when the lives run out or the
    // reveal has ended.
    main->flow.playArea = play;

    Ref<ENL_Main> self(main);
    // The panel's button takes the same way as the one in the bottom bar, so the progress is reset
    // only after the player confirms.
    main->flow.noMoreLevel = puzzle::makeNoMoreLevelPanel(canvas, "_NoMoreLevel", l10n::translate("ENL_AllNamed"), [self] {
        if (self) self->ProgressToReset();
    });
}

}  // namespace ostrel
