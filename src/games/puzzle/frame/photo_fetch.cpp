/*
 * Downloads a photo in awaited steps and puts it on an image. fetchBucketPhoto turns a storage
 * reference into a web address, then passes the same PhotoFetch on to fetchWebPhoto, which makes
 * the request and decodes the bytes. A failed step ends the task with a reason in the result, so
 * the caller tests the texture after awaiting.
 */
#include "games/puzzle/frame/photo_fetch.h"

#include <vector>

#include "platform/net/http.h"
#include "platform/ui/image.h"

namespace ostrel::puzzle {

storage::Reference bucketFolder(const std::string& gameFolder) {
    return storage::root().child("OstrelGame").child(gameFolder);
}

// Both parameters are taken by value because the coroutine must own them across its waits.
Task fetchBucketPhoto(storage::Reference file, std::shared_ptr<PhotoFetch> out) {
    auto address = file.getDownloadUrl();
    co_await waitFor(address);
    if (!address->isCompleted()) {
        out->why = file.fullPath() + ": no download address (" + address->error() + ")";
        out->done = true;
        co_return;
    }
    co_await fetchWebPhoto(address->url(), out);
}

Task fetchWebPhoto(std::string url, std::shared_ptr<PhotoFetch> out) {
    auto request = net::getImage(url);
    co_await waitFor(request);
    // Set before the outcome is tested: done means finished, not succeeded.
    out->done = true;
    if (!request->succeeded()) {
        out->why = url + ": " + (request->isHttpError() ? "HTTP " + std::to_string(request->status()) : request->error());
        co_return;
    }
    auto bytes = request->bytes();
    out->texture =
        render::Texture::fromBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()), net::limits().maxImageSide);
    if (!out->texture) out->why = url + ": not a picture";
}

void showPhoto(ui::Image* target, const std::shared_ptr<render::Texture>& texture) {
    if (!target || !texture) return;
    auto sprite = render::Sprite::whole(texture);
    sprite->pivot = {0.5f, 0.5f};
    target->sprite = sprite;
    // White at full alpha shows the photo in its own colours, whatever tint the image had before.
    target->color = {1, 1, 1, 1};
}

}  // namespace ostrel::puzzle
