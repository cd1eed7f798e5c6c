// Pieces from which an arcade game's scene builder lays out its scene: the
// camera with a sky behind the play field, the instructions panel, the
// loading panel, the in-game score, the end-of-game panel (end_panel.h),
// and art helpers. Each returns the object it made, named as the game's
// fields name it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/render/texture.h"

namespace ostrel::arcade {

// The main camera ("Main Camera", tagged "MainCamera") at `position`,
// looking along +z, `halfHeight` world units above and below its centre,
// with a vertical gradient sky (and drifting stars) that moves with it.
struct SkyLook {
    Color top = Color::rgba8(38, 22, 84);
    Color bottom = Color::rgba8(120, 56, 150);
    int stars = 36;
};
GameObject* makeCamera(Vec3 position = {0, 0, -10}, float halfHeight = 5, SkyLook sky = {});

// The instructions shown until the first tap: the game's title, a card with
// how to play, an optional picture, and a pulsing "tap to start" line.
// A screen canvas named panelName ("_Pregame"), over the play field.
GameObject* makePregamePanel(const std::string& panelName, const std::string& title, const std::string& howTo,
                             std::shared_ptr<render::Sprite> picture = nullptr);

// "Loading..." over a dim screen; a canvas named panelName ("_Loading").
GameObject* makeLoadingPanel(const std::string& panelName = "_Loading");

// The in-game score, a pill at the top of the screen on a canvas under the
// play field (so it hides with it), showing `score` whenever it changes.
// The text object is named textName.
GameObject* makeScoreDisplay(GameObject* playLayout, const int& score, const std::string& textName = "_ScoreText");

// A packaged picture cut to a disc (member faces on round things). Cut once
// per path and kept for the run: later scene loads reuse the disc.
std::shared_ptr<render::Sprite> roundSprite(const std::string& path);
// The members' pictures ("Members/m0" .. "m6") as discs, in roster order;
// missing pictures are left out.
const std::vector<std::shared_ptr<render::Sprite>>& memberDiscs();
// A packaged sprite (null when missing).
std::shared_ptr<render::Sprite> sprite(const std::string& path);
// A plain white square, made once per run: tinted quads (road, ribbons) that
// must meet edge to edge, which the rounded "Sprites/square" does not.
std::shared_ptr<render::Sprite> plainSprite();

}  // namespace ostrel::arcade
