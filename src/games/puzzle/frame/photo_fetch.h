// Level photos from the storage bucket ("OstrelGame" / game folder / file)
// or from a fixed address, as step sequences that a controller awaits:
//
//   auto got = std::make_shared<puzzle::PhotoFetch>();
//   co_await puzzle::fetchBucketPhoto(puzzle::bucketFolder("Differences").child(file), got);
//   if (!got->texture) { puzzle::showConnectionError(...); co_return; }
//   puzzle::showPhoto(_Photos[0].get(), got->texture);
//
// The download-address request and the HTTP request are checked once a
// frame until they finish; any failure (no address, network, HTTP status,
// not a picture) leaves `texture` empty and says why.
#pragma once
#include <memory>
#include <string>

#include "platform/engine/task.h"
#include "platform/render/texture.h"
#include "platform/storage/storage.h"

namespace ostrel::ui {
class Image;
}

namespace ostrel::puzzle {

struct PhotoFetch {
    std::shared_ptr<render::Texture> texture;  // set on success
    std::string why;                           // set on failure
    bool done = false;
};

// The bucket root, then "OstrelGame", then the game's folder.
storage::Reference bucketFolder(const std::string& gameFolder);

Task fetchBucketPhoto(storage::Reference file, std::shared_ptr<PhotoFetch> out);
Task fetchWebPhoto(std::string url, std::shared_ptr<PhotoFetch> out);

// The whole image as the target's sprite, pivot at its centre.
void showPhoto(ui::Image* target, const std::shared_ptr<render::Texture>& texture);

}  // namespace ostrel::puzzle
