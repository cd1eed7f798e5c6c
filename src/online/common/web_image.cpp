/*
 * Turns a finished request into a texture and puts textures on images or takes them off; null
 * images are accepted and ignored.
 */
#include "online/common/web_image.h"

#include <vector>

#include "platform/net/http.h"
#include "platform/ui/image.h"

namespace ostrel::online {

std::shared_ptr<render::Texture> textureOf(const net::Request& request) {
    if (!request.succeeded()) return nullptr;
    auto bytes = request.bytes();
    return render::Texture::fromBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()), net::limits().maxImageSide);
}

void showWhole(ui::Image* image, const std::shared_ptr<render::Texture>& texture) {
    if (!image || !texture) return;
    auto sprite = render::Sprite::whole(texture);
    sprite->pivot = {0.5f, 0.5f};
    image->sprite = std::move(sprite);
    // Restores the alpha that clearImage set to 0; white leaves the picture's own colours
    // untinted.
    image->color = {1, 1, 1, 1};
}

void clearImage(ui::Image* image) {
    if (!image) return;
    // A null texture in showWhole changes nothing, so blanking an image needs this call.
    image->sprite = nullptr;
    image->color = {1, 1, 1, 0};
}

}  // namespace ostrel::online
