// Textures (decoded images kept in memory) and sprites (a region of a
// texture). Packaged textures load by resource path:
//   auto tex = Resources::load<render::Texture>("Sprites/star");
//   auto spr = Resources::load<render::Sprite>("Sprites/star");   // whole texture
// Downloaded images come from bytes, with a cap on the decoded size; pictures
// made in code (procedural.h) come from an image.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/types.h"
#include "platform/image/image.h"
#include "platform/render/geometry.h"

namespace ostrel::render {

namespace sdl {
struct TextureUpload;
}

class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Takes the pixels as they are (straight RGBA); null for an invalid image.
    static std::shared_ptr<Texture> fromImage(image::Image pixels);
    // Reads the file's header now and decodes the pixels when they are first
    // needed (drawn, read or copied); null when the file is no image.
    static std::shared_ptr<Texture> fromFile(const std::string& path);
    // A picture of w x h pixels that `make` draws when it is first needed.
    static std::shared_ptr<Texture> lazy(int w, int h, std::function<image::Image()> make);
    // Decodes PNG or JPEG bytes. Images wider or taller than maxDim pixels
    // are refused before decoding (null), as are bytes that are no image.
    static std::shared_ptr<Texture> fromBytes(const std::vector<uint8_t>& bytes, int maxDim = 4096);
    // A texture of one colour (placeholders, tests).
    static std::shared_ptr<Texture> solid(int w, int h, Color c);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return w_; }
    int height() const { return h_; }
    const image::Image& pixels() const;
    // Pixel colour at x, y (top-left origin).
    Color pixel(int x, int y) const;

private:
    friend struct sdl::TextureUpload;
    Texture() = default;
    mutable image::Image pixels_;
    int w_ = 0, h_ = 0;
    mutable std::function<image::Image()> make_;  // the pixels still to be made
    // The drawing backend's copy of the pixels, made on first draw and kept
    // for as long as the renderer that made it (generation) lives.
    mutable void* uploaded_ = nullptr;
    mutable int generation_ = -1;
};

struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect region;             // pixels, top-left origin in the texture
    Vec2 pivot{0.5f, 0.5f};  // fraction of the region, y up
    float pixelsPerUnit = 100;
    std::string name;

    static std::shared_ptr<Sprite> whole(std::shared_ptr<Texture> tex, const std::string& name = "");
    Vec2 worldSize() const { return {region.w / pixelsPerUnit, region.h / pixelsPerUnit}; }
};

// Registers the Texture and Sprite loaders with Resources (png, jpg).
void registerResourceLoaders();

// Bumped whenever the renderer is created again; textures then re-upload.
int rendererGeneration();

}  // namespace ostrel::render
