// Pieces for the arcade games played on a canvas rather than in the world
// (pictures that turn, dials, hands): the members' faces without their
// names, the play screen, pivots that parts turn about, trigger areas on
// canvas elements, a photo in a frame and the countdown pill.
//
// Canvas triggers meet each other in canvas units: physics reads a canvas
// element's world position as it stands, so keep both sides of a contact
// on the same canvas.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/physics/shapes.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrel::arcade {

// The members' portraits without the name band ("Members/face0" .. "face6"),
// in roster order; a missing picture falls back to the named portrait.
const std::vector<std::shared_ptr<render::Sprite>>& memberFaces();
// The same faces cut to discs (avatars on a dial), cut once per run.
const std::vector<std::shared_ptr<render::Sprite>>& memberFaceDiscs();

// The play screen: a screen canvas named `name` over the sky of
// makeCamera, drawn at `sortingOrder` (the instructions draw at 10).
GameObject* makePlayCanvas(const std::string& name, int sortingOrder = 0);

// An element of no size at `at` (canvas units from its parent's centre)
// that the parts under it turn about.
GameObject* makePivot(GameObject* parent, const std::string& name, Vec2 at = {});

// A circular trigger area of `radius` canvas units on a canvas element.
physics::CircleCollider2D* addCanvasTrigger(GameObject* o, float radius);

// A plain disc of `size` across in a colour (clock faces, rims); it catches no taps.
GameObject* makeDisc(GameObject* parent, const std::string& name, float size, Color color);

// A member photo in a white frame with rounded corners: the frame is
// named frameName, the photo (returned) "Photo"; `size` is the frame's.
ui::Image* makePhotoFrame(GameObject* parent, const std::string& frameName, Vec2 size,
                          std::shared_ptr<render::Sprite> photo = nullptr);

// A pill with a bold count in it (a countdown's remaining seconds):
// the pill is named pillName, the text (returned) textName. On a white
// card give it a tinted fill.
ui::Text* makeCountPill(GameObject* parent, const std::string& pillName, const std::string& textName, Vec2 size,
                        Color fill = Color::rgba8(255, 255, 255));

// An angle read back as the engine reports it, in [0, 360).
float normalizedDegrees(float degrees);

}  // namespace ostrel::arcade
