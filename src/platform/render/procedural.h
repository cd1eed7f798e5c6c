// Pictures made in code for sprites, pixel by pixel into an image that a
// texture then takes (Texture::fromImage):
//   auto sky = render::Texture::fromImage(render::verticalGradient(4, 256, top, bottom));
//   auto face = render::Texture::fromImage(render::cutToDisc(photo->pixels()));
//   auto dot = render::Texture::fromImage(render::disc(64, {1, 1, 1, 1}));
#pragma once
#include "platform/engine/types.h"
#include "platform/image/image.h"

namespace ostrel::render {

// Opaque, shading from `top` in the first row to `bottom` in the last.
image::Image verticalGradient(int w, int h, Color top, Color bottom);
// A disc of one colour filling a size x size square but for `inset` pixels
// at the rim, with one pixel of soft edge; transparent around it.
image::Image disc(int size, Color c, float inset = 0);
// The largest centred disc of the picture; outside it is transparent, with
// one pixel of soft edge.
image::Image cutToDisc(image::Image picture);

}  // namespace ostrel::render
