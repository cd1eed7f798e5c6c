// Layouts of the Double Play stages that move: the ball dropped into a
// sliding box, the runner over the trees, the character under the rain.
// Speeds and durations are chosen so each can be won and none by waiting:
// the box needs five good drops in 12 s, the first tree arrives after 1.5 s,
// the first drop after 1.1 s.
#include <string>

#include "games/arcade/frame/scene_kit.h"
#include "games/music/double_play/dpl_dino_stage.h"
#include "games/music/double_play/dpl_drop_stage.h"
#include "games/music/double_play/dpl_rain_stage.h"
#include "games/music/double_play/dpl_stage_kit.h"
#include "games/music/frame/quiz_scene_kit.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/rect_transform.h"

namespace ostrel::DoublePlay {

namespace {
using l10n::translate;
using ui::rectOf;

// Pivot at the lower middle: a position then gives the point where a thing stands, and its height
// grows upwards.
constexpr Vec2 kBottom{0.5f, 0};
const Color kGround = Color::rgba8(120, 84, 60);
const Color kLeaf = Color::rgba8(46, 168, 96);
const Color kDropBlue = Color::rgba8(64, 150, 255);

// Falls back to the disc when there is no picture m, so a short roster still builds. Only the
// upper end is checked, so m must not be negative.
std::shared_ptr<render::Sprite> memberOr(const StageKit& kit, int m) {
    return m < int(kit.avatars.size()) ? kit.avatars[m] : music::discSprite();
}
}  // namespace

// The stage component sits on the game's own object, so the game's callbacks, which hold bare
// stage pointers, belong to the same object as the stage they call. The other builders rely on
// this too.
void buildDropStage(const StageKit& kit) {
    DPLGame* game = makeStage(kit, "DPLSDrop", 12);
    GameObject* root = &game->gameObject();
    auto* stage = root->add<DPLSDrop>();
    stage->myManager = game;
    stage->moveSpeed = 120;
    stage->fallGravity = 1800;
    stage->dropStart = translate("DPL_DropStart");
    stage->dropEnd = translate("DPL_DropEnd");
    stage->instruction = questionPill(game, 205, 560);

    placedBlock(root, "Floor", kGround, {600, 12}, {0, -206});
    // The box: two rims and a bottom, the area inside that counts a ball.
    GameObject* box = GameObject::create("Box", root);
    rectOf(box)->setSize({150, 80}).setPosition({0, -120});
    const Color wood = Color::rgba8(255, 170, 60);
    // With rims and bottom 14 thick, the back fills what they leave: 150 - 2 * 14 = 122 wide and
    // 80 - 14 = 66 high, raised by 7 to rest on the bottom.
    placedBlock(box, "Back", Color{1, 1, 1, 0.6f}, {122, 66}, {0, 7}, 6);
    placedBlock(box, "Bottom", wood, {150, 14}, {0, -33}, 6);
    placedBlock(box, "RimL", wood, {14, 80}, {-stage->rimOffsetX, 0}, 6);
    placedBlock(box, "RimR", wood, {14, 80}, {stage->rimOffsetX, 0}, 6);
    GameObject* inBox = GameObject::create("InBox", box);
    // The counting area spans -30 to 20 in the box's axes. The ball's area is 40 high, so the two
    // first meet when the ball's centre is down at 40, level with the tops of the rims.
    rectOf(inBox)->setSize({110, 50}).setPosition({0, -5});
    addTriggerArea(inBox, {110, 50});
    auto* inTrigger = inBox->add<DPLSDTrigger>();
    inTrigger->stage = stage;
    inTrigger->imInBox = true;
    stage->box = box;
    // Catches a ball that missed the box. Both areas use the same trigger class, and setting
    // imInBox on the other one is what tells them apart.
    GameObject* below = GameObject::create("BelowBox", root);
    rectOf(below)->setSize({600, 60}).setPosition({0, -235});
    addTriggerArea(below, {640, 60});
    below->add<DPLSDTrigger>()->stage = stage;

    GameObject* ball = placedImage(root, "Ball", music::discSprite(), ui::theme().palette.secondary, {44, 44},
                                   stage->ballStart);
    addTriggerArea(ball, {40, 40});
    stage->ball = ball;
    answerButton(game, root, "ClickDrop()", {150, 84}, {215, 120}, [stage] { stage->ClickDrop(); },
                 translate("DPL_DropButton"), ui::TextStyle::Heading);
    game->playEvent = [stage] { stage->LetStart(); };
    game->stopEvent = [stage] { stage->StopPlay(); };
}

void buildDinoStage(const StageKit& kit) {
    DPLGame* game = makeStage(kit, "DPLSDino", 7, false);
    GameObject* root = &game->gameObject();
    auto* stage = root->add<DPLSDino>();
    stage->myManager = game;
    stage->movingSpeed = 280;
    stage->jumpForce = 900;
    stage->runGravity = 2600;
    ui::Text* ask = questionPill(game, 205, 560);
    ask->text = translate("DPL_DinoAsk");

    // The track: its origin is where the runner's feet touch the ground.
    GameObject* track = GameObject::create("Track", root);
    rectOf(track)->setSize({0, 0}).setPosition({-220, -110});
    // With the pivot at the top, the ground's upper edge lies at y 0, where the feet are. The x of
    // 220 cancels the track's -220, so the ground runs from -300 to 300 on the stage.
    placedBlock(track, "Ground", kGround, {600, 14}, {220, 0}, 0, {0.5f, 1});
    placedBlock(track, "Grass", kLeaf, {600, 6}, {220, 0}, 0, {0.5f, 1});
    GameObject* row = GameObject::create("_TreeGroup", track);
    rectOf(row)->setSize({0, 0});
    stage->treeGroup = row;

    GameObject* tree = GameObject::create("_TPrefab", track);
    rectOf(tree)->setSize({56, 84}).setPivot(kBottom);
    placedBlock(tree, "Trunk", kGround, {14, 30}, {0, 0}, 3, kBottom);
    // The crown starts 18 above the trunk's foot, covers the upper 12 of its 30, and ends at 18 +
    // 66 = 84, the height of the tree.
    placedImage(tree, "Crown", arcade::sprite("Sprites/triangle"), kLeaf, {56, 66}, {0, 18}, kBottom);
    // The area is smaller than the 56 by 84 picture, so a runner who only grazes the edge of the
    // crown does not touch it.
    addTriggerArea(tree, {30, 64}, {0, 32});
    tree->add<DPLSDiTrigger>()->imATree = true;
    tree->setActive(false);
    stage->tPrefab = tree;
    // MakeTrees takes no arguments and can only use what the stage holds by now, so the group, the
    // template and the speeds have to be set before this call.
    stage->MakeTrees();

    GameObject* end = GameObject::create("_TreeEnd", track);
    // This is x -340 on the stage, past the ground's left end at -300.
    rectOf(end)->setSize({40, 200}).setPosition({-120, 60});
    addTriggerArea(end, {40, 200});
    auto* endTrigger = end->add<DPLSDiTrigger>();
    endTrigger->imATree = false;
    endTrigger->stage = stage;

    GameObject* runner = placedImage(track, "Dino", memberOr(kit, 4), {1, 1, 1, 1}, {66, 66}, stage->runnerStart, kBottom);
    addTriggerArea(runner, {44, 52}, {0, 28});
    stage->dPosi = runner;

    answerButton(game, root, "ClickJump()", {300, 84}, {0, -205}, [stage] { stage->ClickJump(); },
                 translate("DPL_JumpButton"), ui::TextStyle::Heading);
    game->playEvent = [stage] { stage->LetStart(); };
    game->stopEvent = [stage] { stage->StopPlay(); };
}

void buildRainStage(const StageKit& kit) {
    DPLGame* game = makeStage(kit, "DPLSRain", 7, false);
    GameObject* root = &game->gameObject();
    auto* stage = root->add<DPLSRain>();
    stage->myManager = game;
    stage->movingSpeed = 180;
    stage->duraMove = 0.3f;

    // The field: its origin is the character's place in the middle lane.
    GameObject* field = GameObject::create("Field", root);
    rectOf(field)->setSize({0, 0}).setPosition({0, -150});
    // Lane numbers -1, 0 and 1 put the middle strip at the field's origin. The strips start 50
    // below it, so they also run under the character.
    for (int lane = -1; lane <= 1; ++lane)
        placedBlock(field, "Lane", Color{1, 1, 1, 0.35f}, {84, 520}, {DPLSRain::kLane * float(lane), -50}, 20, kBottom);
    GameObject* rain = GameObject::create("_RainGroup", field);
    rectOf(rain)->setSize({0, 0});
    stage->rainGroup = rain;

    GameObject* drop = placedImage(field, "_TPrefab", music::discSprite(), kDropBlue, {34, 42}, {0, 0});
    addTriggerArea(drop, {28, 34});
    drop->add<DPLSRTrigger>()->imADrop = true;
    drop->setActive(false);
    stage->tPrefab = drop;
    // As with the trees, the group, the template and the speed must be on the stage before this
    // call.
    stage->MakeDrops();

    GameObject* character = placedImage(field, "Character", memberOr(kit, 1), {1, 1, 1, 1}, {72, 72}, {0, 0});
    addTriggerArea(character, {52, 52});
    stage->dPosi = character;

    // Over the falling drops: the question and the two moves.
    ui::Text* ask = questionPill(game, 205, 560);
    ask->text = translate("DPL_RainAsk");
    // The argument is the direction: false belongs to the button on the left, true to the one on
    // the right.
    answerButton(game, root, "ClickMove(false)", {120, 96}, {-235, -150}, [stage] { stage->ClickMove(false); },
                 "\xE2\x97\x80", ui::TextStyle::Heading);
    answerButton(game, root, "ClickMove(true)", {120, 96}, {235, -150}, [stage] { stage->ClickMove(true); },
                 "\xE2\x96\xB6", ui::TextStyle::Heading);
    game->playEvent = [stage] { stage->LetStart(); };
    game->stopEvent = [stage] { stage->StopPlay(); };
}

}  // namespace ostrel::DoublePlay
