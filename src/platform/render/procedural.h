// Pictures made in code for sprites, pixel by pixel into an image that a
// texture then takes (Texture::fromImage):
//   auto sky = render::Texture::fromImage(render::verticalGradient(4, 256, top, bottom));
//   auto face = render::Texture::fromImage(render::cutToDisc(photo->pixels()));
#pragma once
#include "platform/engine/types.h"
#include "platform/image/image.h"

namespace ostrel::render {

// Opaque, shading from `top` in the first row to `bottom` in the last.
image::Image verticalGradient(int w, int h, Color top, Color bottom);
// The largest centred disc of the picture; outside it is transparent, with
// one pixel of soft edge.
image::Image cutToDisc(image::Image picture);

}  // namespace ostrel::render
