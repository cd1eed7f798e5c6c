// Pictures that come over HTTP: the texture of a finished image request and
// how an image shows one whole, pivot at its centre.
#pragma once
#include <memory>

#include "platform/net/request.h"
#include "platform/render/texture.h"

namespace ostrel::ui {
class Image;
}

namespace ostrel::online {

// Null unless the request succeeded and its bytes are a picture within the
// network limits.
std::shared_ptr<render::Texture> textureOf(const net::Request& request);

// The whole texture as the image's sprite, fully opaque.
void showWhole(ui::Image* image, const std::shared_ptr<render::Texture>& texture);
// No sprite, fully transparent.
void clearImage(ui::Image* image);

}  // namespace ostrel::online
