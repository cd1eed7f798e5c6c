/*
 * Builds the whole driving scene in one pass and wires the references between its objects. The
 * control comes first, because the character and the score display are set up against it; the
 * spawn then gets the control, the piece template and the container. FG_Spawn::letSetUp later has
 * the road's pieces made from that template and gives each its links to control and spawn, which
 * is why the template leaves them unset. Control and spawn refer to each other, so the control's
 * side is filled in last.
 */
#include "games/arcade/chibi_driver/fg_scene.h"

#include "core/save/temp_save.h"
#include "games/arcade/chibi_driver/fg_control.h"
#include "games/arcade/chibi_driver/fg_killer.h"
#include "games/arcade/chibi_driver/fg_line.h"
#include "games/arcade/chibi_driver/fg_spawn.h"
#include "games/arcade/frame/art_fill.h"
#include "games/arcade/frame/effects.h"
#include "games/arcade/frame/scene_kit.h"
#include "games/arcade/frame/scene_parts.h"
#include "platform/l10n/l10n.h"
#include "platform/physics/shapes.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {

// Index into tempSave::listGameNames for the title on the instructions card, so it has to follow
// that list's order.
constexpr int kGameNumber = 9;
constexpr float kViewHalfHeight = 5;
constexpr float kChaArt = 2.3f;     // the character at scale 1 (it plays at 0.2)
// The circle is 1.8 across and the body 1.6 by 2.3, so nose and tail reach 0.25 past the area that
// counts as contact. At scale 0.2 the radius is 0.18, which leaves room to steer in a road one
// unit wide.
constexpr float kChaRadius = 0.9f;  // its trigger area at scale 1

using arcade::addSound;
using arcade::addSprite;
using arcade::part;

std::shared_ptr<render::Sprite> plain(Color c, const char* name) {
    return render::Sprite::whole(render::Texture::solid(4, 4, c), name);
}

// A border: three trigger boxes (its side and two stubs) on the object,
// each with its art; the piece lays them out (FG_Line::place).
GameObject* makeBorder(GameObject* piece, const char* name, BorderParts& parts,
                       const std::shared_ptr<render::Sprite>& art) {
    // Shape i and art i stand for the same box, in the order side, top, bottom, so both arrays
    // must be filled together. The three shapes sit on one object and share its single FG_Killer.
    GameObject* k = part(piece, name);
    const char* artNames[] = {"Side", "Top", "Bottom"};
    for (size_t i = 0; i < 3; ++i) {
        auto* box = k->add<physics::BoxCollider2D>();
        box->setTrigger(true);
        parts.shapes[i] = box;
        auto* r = part(k, artNames[i])->add<render::SpriteRenderer>();
        r->sprite = art;
        r->sortingOrder = 4;
        r->raycastTarget = false;
        parts.art[i] = r;
    }
    k->add<FG_Killer>();
    return k;
}

GameObject* makePieceTemplate() {
    GameObject* prf = GameObject::create("_PRFPath");
    prf->setActive(false);
    auto* road = prf->add<render::SpriteRenderer>();
    road->sprite = plain(Color::rgba8(74, 62, 104), "road");
    // One unit on each side, so the piece's scale is also its width and height in world units.
    road->size = {1, 1};
    road->sortingOrder = 2;
    road->raycastTarget = false;
    auto* line = prf->add<FG_Line>();
    line->road = road;
    auto kerb = plain(Color::rgba8(255, 96, 168), "border");
    // Index 0 is the left border and 1 the right, in myKillers and parts alike. A braced list is
    // evaluated from left to right, so KillerL is also created first.
    line->myKillers = {makeBorder(prf, "KillerL", line->parts[0], kerb), makeBorder(prf, "KillerR", line->parts[1], kerb)};
    return prf;
}

// A little car seen from above with the member's picture at the wheel.
GameObject* makeCharacter(GameObject* playLayout, FG_Control* control) {
    GameObject* c = GameObject::create(kCharacterName, playLayout);
    // Starts inside the funnel's first piece, which spans x -2.5 to 2.5 and y -6 to 0. At scale
    // 0.6 the trigger radius is 0.54, well clear of its sides.
    c->transform().localPosition = {0, -2.5f, -1};
    c->transform().localScale = {0.6f, 0.6f, 0};
    // Four wheels: each is 0.4 wide and centred 0.72 out, so it ends at 0.92 and shows 0.12 beyond
    // the body's edge at 0.8.
    for (float x : {-1.f, 1.f})
        for (float y : {-1.f, 1.f})
            addSprite(part(c, "Wheel", {x * 0.72f, y * 0.62f, 0.02f}), "Sprites/square", {0.4f, 0.6f}, 9,
                      Color::rgba8(40, 30, 60));
    addSprite(part(c, "Body", {0, 0, 0.01f}), "Sprites/square", {1.6f, kChaArt}, 10, Color::rgba8(255, 214, 92));
    addSprite(part(c, "Halo", {0, 0.05f, 0.005f}), "Sprites/circle", {1.45f, 1.45f}, 11, {1, 1, 1, 1});
    auto* face = addSprite(part(c, "Face", {0, 0.05f, 0}), "Sprites/orb", {1.3f, 1.3f}, 12);
    auto* shape = c->add<physics::CircleCollider2D>();
    shape->setRadius(kChaRadius);
    shape->setTrigger(true);
    auto* body = c->add<physics::Rigidbody2D>();
    body->setBodyType(physics::BodyType::Kinematic);
    control->face = face;
    control->mbimg = arcade::memberDiscs();
    return c;
}

// A member at the wheel, on the instructions card.
std::shared_ptr<render::Sprite> pregamePicture() {
    const auto& members = arcade::memberDiscs();
    // The star stands in when there are no member pictures, since front() on an empty vector is
    // undefined.
    return members.empty() ? arcade::sprite("Sprites/star") : members.front();
}

}  // namespace

void buildChibiDriverScene() {
    arcade::SkyLook sky;
    sky.top = Color::rgba8(86, 190, 170);
    sky.bottom = Color::rgba8(190, 232, 160);
    sky.stars = 14;
    arcade::makeCamera({0, 0, -20}, kViewHalfHeight, sky);

    GameObject* controlObj = GameObject::create("FG_Control");
    auto* control = controlObj->add<FG_Control>();
    control->sound = addSound(controlObj, "Sounds/over", 0.8f);

    GameObject* playLayout = GameObject::create("_Playlayout");
    GameObject* container = GameObject::create("_Container", playLayout);
    GameObject* cha = makeCharacter(playLayout, control);
    arcade::makeScoreDisplay(playLayout, control->session.score);
    GameObject* crash = arcade::makeBurstPrototype("_CrashFX", "Sprites/star", ui::theme().palette.danger, 1.4f, 0.6f);
    if (auto* b = crash->get<arcade::Burst>()) {
        b->fromScale = 0.3f;
        b->toScale = 2.2f;
    }

    GameObject* spawnObj = GameObject::create("_Spawn");
    auto* spawn = spawnObj->add<FG_Spawn>();
    spawn->fControl = control;
    spawn->prfPath = makePieceTemplate();
    spawn->container = container;

    // The replay callback holds `control` as a bare pointer, so the control must live as long as
    // the panel that can call it.
    arcade::makeSessionPanels(control->session, playLayout,
                              {.title = tempSave::listGameNames[kGameNumber],
                               .howTo = l10n::translate("FG_HowTo"),
                               .picture = pregamePicture(),
                               .onReplay = [control] { control->clickRetry(); },
                               .replayName = "clickRetry()",
                               .withLoading = true});
    control->cha = cha;
    control->spawn = spawn;
    control->eplFX = crash;
}

}  // namespace ostrel
