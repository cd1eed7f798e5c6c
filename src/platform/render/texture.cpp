/*
 * Holds pictures as CPU pixels and hands them to SDL only when they are drawn. A texture starts
 * with its pixels (fromImage, fromBytes, solid) or with just a size and a function that makes them
 * (lazy, fromFile), which pixels() runs on first use. TextureUpload keeps the SDL copy inside the
 * texture, tagged with the renderer generation it belongs to. The loaders at the end connect
 * textures and sprites to Resources by path.
 */
#include "platform/render/texture.h"

#include <SDL.h>

#include <fstream>
#include <iterator>

#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/image/codec.h"
#include "platform/net/image_probe.h"
#include "platform/render/sdl/backend.h"

namespace ostrel::render {

namespace sdl {
struct TextureUpload {
    static SDL_Texture* of(const Texture& t) {
        SDL_Renderer* r = renderer();
        if (!r) return nullptr;
        if (t.generation_ != rendererGeneration()) {
            // Textures of an earlier renderer died with it.
            t.uploaded_ = upload(r, t.pixels());
            // Set even if the upload failed, so a null result stands until the renderer is made
            // anew rather than being retried every frame.
            t.generation_ = rendererGeneration();
        }
        return static_cast<SDL_Texture*>(t.uploaded_);
    }
    static void release(const Texture& t) {
        // Destroying a renderer frees its textures, so a handle from an earlier generation must
        // only be forgotten; destroying it again would touch freed memory.
        if (t.uploaded_ && t.generation_ == rendererGeneration()) SDL_DestroyTexture(static_cast<SDL_Texture*>(t.uploaded_));
        t.uploaded_ = nullptr;
    }

private:
    static SDL_Texture* upload(SDL_Renderer* r, const image::Image& px) {
        // A surface over the pixels (no copy), as SDL uploads from surfaces.
        SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(px.rgba.data()), px.w, px.h, 32,
                                                               px.w * 4, SDL_PIXELFORMAT_RGBA32);
        if (!view) return nullptr;
        SDL_Texture* tex = SDL_CreateTextureFromSurface(r, view);
        // The surface does not own the pixels, so freeing it leaves the image intact. SDL has
        // copied them into the texture by now.
        SDL_FreeSurface(view);
        if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        return tex;
    }
};

SDL_Texture* uploaded(const Texture& texture) { return TextureUpload::of(texture); }
}  // namespace sdl

// The size is read before the move, which may empty `pixels`.
std::shared_ptr<Texture> Texture::fromImage(image::Image pixels) {
    if (!pixels.valid()) return nullptr;
    std::shared_ptr<Texture> t(new Texture());
    t->w_ = pixels.w;
    t->h_ = pixels.h;
    t->pixels_ = std::move(pixels);
    return t;
}

// The size is a promise made up front: pixels() replaces a picture of another size with a clear
// one.
std::shared_ptr<Texture> Texture::lazy(int w, int h, std::function<image::Image()> make) {
    if (w <= 0 || h <= 0 || !make) return nullptr;
    std::shared_ptr<Texture> t(new Texture());
    t->w_ = w;
    t->h_ = h;
    t->make_ = std::move(make);
    return t;
}

std::shared_ptr<Texture> Texture::fromFile(const std::string& path) {
    // Most packaged pictures are never drawn in a run (headless runs draw
    // none): the size comes from the header, the pixels when first needed.
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes;
    // A file that does not open leaves `bytes` empty, and the size check below deals with it.
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    auto size = net::probeImageSize(bytes);
    if (!size || size->width <= 0 || size->height <= 0) {
        log::warn("texture: cannot read '" + path + "'");
        return nullptr;
    }
    // The function owns the encoded bytes, so a later first use does not need the file.
    return lazy(size->width, size->height, [bytes = std::move(bytes), path] {
        auto img = image::decode(bytes);
        if (!img) {
            log::warn("texture: cannot decode '" + path + "': " + image::lastError());
            // The empty image fails the size check in pixels(), so the texture shows as clear and
            // the warning comes only once.
            return image::Image{};
        }
        return std::move(*img);
    });
}

const image::Image& Texture::pixels() const {
    if (make_) {
        image::Image made = make_();
        // Makes this a one-time step and releases what the function holds, such as the encoded
        // file. It must follow the call, as clearing destroys the function's captures.
        make_ = nullptr;
        // A picture that cannot be made, or not at its size, shows as clear.
        pixels_ = made.w == w_ && made.h == h_ && made.valid() ? std::move(made) : image::Image::blank(w_, h_);
    }
    return pixels_;
}

// Decodes at once, unlike fromFile, so a picture that fails to decode gives null instead of a
// clear texture.
std::shared_ptr<Texture> Texture::fromBytes(const std::vector<uint8_t>& bytes, int maxDim) {
    // The header tells the size before anything is allocated for the pixels.
    auto size = net::probeImageSize(bytes);
    if (!size) {
        log::warn("texture: bytes are not a PNG or JPEG image");
        return nullptr;
    }
    if (size->width <= 0 || size->height <= 0 || size->width > maxDim || size->height > maxDim) {
        log::warn("texture: image of " + std::to_string(size->width) + "x" + std::to_string(size->height) +
                  " is over the limit of " + std::to_string(maxDim));
        return nullptr;
    }
    auto img = image::decode(bytes);
    if (!img) {
        log::warn("texture: cannot decode image: " + image::lastError());
        return nullptr;
    }
    // The decoder's own size is held to the limit too, as the earlier check used only the header.
    if (img->w > maxDim || img->h > maxDim) return nullptr;
    return fromImage(std::move(*img));
}

std::shared_ptr<Texture> Texture::solid(int w, int h, Color c) {
    image::Image img = image::Image::blank(w, h);
    // The cast truncates, so 0.5 becomes 127.
    const uint8_t px[4] = {uint8_t(c.r * 255), uint8_t(c.g * 255), uint8_t(c.b * 255), uint8_t(c.a * 255)};
    for (size_t i = 0; i < img.rgba.size(); i += 4) std::copy(px, px + 4, img.rgba.begin() + i);
    return fromImage(std::move(img));
}

Texture::~Texture() { sdl::TextureUpload::release(*this); }

Color Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return {0, 0, 0, 0};
    // On a lazy texture, the first read inside the picture makes all its pixels.
    const uint8_t* p = pixels().at(x, y);
    return Color::rgba8(p[0], p[1], p[2], p[3]);
}

std::shared_ptr<Sprite> Sprite::whole(std::shared_ptr<Texture> tex, const std::string& name) {
    if (!tex) return nullptr;
    auto s = std::make_shared<Sprite>();
    // The size must be read before `tex` is moved away, which leaves it null.
    s->region = {0, 0, float(tex->width()), float(tex->height())};
    s->texture = std::move(tex);
    s->name = name;
    return s;
}

// Sprites load through the Texture loader, so both share its path rules and a missing picture
// gives a null sprite.
void registerResourceLoaders() {
    Resources::registerLoader<Texture>([](const std::string& path) -> std::shared_ptr<Texture> {
        auto file = Resources::resolve(path, {".png", ".jpg", ".jpeg"});
        if (!file) return nullptr;
        return Texture::fromFile(file->string());
    });
    Resources::registerLoader<Sprite>([](const std::string& path) -> std::shared_ptr<Sprite> {
        auto tex = Resources::load<Texture>(path);
        auto slash = path.find_last_of('/');
        // The sprite is named after the last part of the path: "ui/star" gives "star".
        return Sprite::whole(tex, slash == std::string::npos ? path : path.substr(slash + 1));
    });
}

}  // namespace ostrel::render
