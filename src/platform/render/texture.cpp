#include "platform/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/net/image_probe.h"
#include "platform/render/display.h"

namespace ostrel::render {

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!rgba) return nullptr;
    }
    std::shared_ptr<Texture> t(new Texture());
    t->surface_ = rgba;
    t->w_ = rgba->w;
    t->h_ = rgba->h;
    return t;
}

std::shared_ptr<Texture> Texture::fromFile(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        log::warn("texture: cannot read '" + path + "': " + IMG_GetError());
        return nullptr;
    }
    return fromSurface(s);
}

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
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = IMG_Load_RW(rw, 1);
    if (!s) {
        log::warn(std::string("texture: cannot decode image: ") + IMG_GetError());
        return nullptr;
    }
    if (s->w > maxDim || s->h > maxDim) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return fromSurface(s);
}

std::shared_ptr<Texture> Texture::solid(int w, int h, Color c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr,
                 SDL_MapRGBA(s->format, Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255), Uint8(c.a * 255)));
    return fromSurface(s);
}

Texture::~Texture() {
    if (tex_ && generation_ == rendererGeneration()) SDL_DestroyTexture(tex_);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Texture* Texture::sdl() const {
    SDL_Renderer* r = Display::renderer();
    if (!r) return nullptr;
    if (generation_ != rendererGeneration()) {
        // Textures of an earlier renderer died with it.
        tex_ = SDL_CreateTextureFromSurface(r, surface_);
        if (tex_) SDL_SetTextureBlendMode(tex_, SDL_BLENDMODE_BLEND);
        generation_ = rendererGeneration();
    }
    return tex_;
}

Color Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return {0, 0, 0, 0};
    auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const uint8_t* p = row + x * 4;
    return Color::rgba8(p[0], p[1], p[2], p[3]);
}

std::shared_ptr<Sprite> Sprite::whole(std::shared_ptr<Texture> tex, const std::string& name) {
    if (!tex) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->region = {0, 0, float(tex->width()), float(tex->height())};
    s->texture = std::move(tex);
    s->name = name;
    return s;
}

void registerResourceLoaders() {
    Resources::registerLoader<Texture>([](const std::string& path) -> std::shared_ptr<Texture> {
        auto file = Resources::resolve(path, {".png", ".jpg", ".jpeg"});
        if (!file) return nullptr;
        return Texture::fromFile(file->string());
    });
    Resources::registerLoader<Sprite>([](const std::string& path) -> std::shared_ptr<Sprite> {
        auto tex = Resources::load<Texture>(path);
        auto slash = path.find_last_of('/');
        return Sprite::whole(tex, slash == std::string::npos ? path : path.substr(slash + 1));
    });
}

}  // namespace ostrel::render
