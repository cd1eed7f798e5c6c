// Small builders every arcade scene uses: named parts, sprites and sounds
// on them, a character's body, and the session's panels made and wired in
// one call. The art-level pieces (camera, sky, panels' looks) are in
// scene_kit.h.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "games/arcade/frame/end_panel.h"
#include "games/arcade/frame/scene_kit.h"
#include "games/arcade/frame/session.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/object.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel::arcade {

// A child object named `name` at local position `at`.
GameObject* part(GameObject* parent, const std::string& name, Vec3 at = {});
// A sprite of `size` world units drawn at `order`, tinted; it catches no taps.
render::SpriteRenderer* addSprite(GameObject* o, const std::string& path, Vec2 size, int order, Color tint = {});
audio::AudioSource* addSound(GameObject* o, const std::string& path, float volume = 1);
// A character moved by pushes: a kinematic body of `mass` that does not
// turn, with a circular trigger of `radius`.
physics::Rigidbody2D* addCharacterBody(GameObject* o, float radius, float mass);

// What the session's panels show and do.
struct PanelSetup {
    std::string title, howTo;                 // howTo already translated
    std::shared_ptr<render::Sprite> picture;  // on the instructions card
    std::string endPanelName = "_YouWin";
    std::function<void()> onReplay;           // null: the end panel's own replay reloads the scene
    std::string replayName = "ClickReplay()";
    bool withLoading = false;                 // a "_Loading" panel during set-up
};

// Makes "_Pregame", the end panel and (when asked) "_Loading", and hands
// them with `playLayout` to the session. Returns the instructions panel (for
// a start control on it).
template <class E>
GameObject* makeSessionPanels(Session<E>& session, GameObject* playLayout, const PanelSetup& setup) {
    session.pregame = makePregamePanel("_Pregame", setup.title, setup.howTo, setup.picture);
    if (setup.withLoading) session.loading = makeLoadingPanel("_Loading");
    session.endPanel = makeEndPanel(setup.endPanelName, setup.onReplay, setup.replayName);
    session.playLayout = playLayout;
    return session.pregame.get();
}

}  // namespace ostrel::arcade
