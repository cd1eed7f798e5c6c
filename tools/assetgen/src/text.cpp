// Text masks through SDL2_ttf. FreeType shares one library object between
// fonts, so every call is serialised.
#include "raster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <mutex>

#ifndef ASSETGEN_FONT
#define ASSETGEN_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
#endif

namespace assetgen::raster {

namespace {

std::mutex fontMutex;

// Fonts opened once per pixel size and closed when the process ends
// (TTF_Init and TTF_Quit count, so an app that uses SDL2_ttf itself is
// not disturbed).
class FontCache {
public:
    ~FontCache() {
        for (auto& [px, f] : fonts_)
            if (f) TTF_CloseFont(f);
        if (ready_) TTF_Quit();
    }
    TTF_Font* ofSize(int px) {
        if (!ready_ && !tried_) {
            tried_ = true;
            ready_ = TTF_Init() == 0;
        }
        if (!ready_) return nullptr;
        auto it = fonts_.find(px);
        if (it != fonts_.end()) return it->second;
        TTF_Font* f = TTF_OpenFont(ASSETGEN_FONT, px);
        if (!f) f = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", px);
        fonts_[px] = f;
        return f;
    }

private:
    std::map<int, TTF_Font*> fonts_;
    bool tried_ = false, ready_ = false;
};

FontCache fontCache;

} // namespace

Mask textMask(const std::string& utf8, int pixelHeight, bool tight) {
    std::lock_guard lock(fontMutex);
    Mask m;
    TTF_Font* font = fontCache.ofSize(std::max(pixelHeight, 4));
    if (!font || utf8.empty()) return m;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return m;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) return m;

    // Crop to the inked pixels so that callers centre what is visible.
    int x0 = c->w, y0 = c->h, x1 = -1, y1 = -1;
    auto alpha = [&](int x, int y) { return static_cast<const uint8_t*>(c->pixels)[y * c->pitch + x * 4 + 3]; };
    for (int y = 0; y < c->h; ++y)
        for (int x = 0; x < c->w; ++x)
            if (alpha(x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (!tight) {
        y0 = 0;
        y1 = c->h - 1;
    }
    if (x1 >= x0) {
        m.w = x1 - x0 + 1;
        m.h = y1 - y0 + 1;
        m.a.resize(size_t(m.w) * m.h);
        for (int y = 0; y < m.h; ++y)
            for (int x = 0; x < m.w; ++x) m.a[size_t(y) * m.w + x] = alpha(x0 + x, y0 + y);
    }
    SDL_FreeSurface(c);
    return m;
}

} // namespace assetgen::raster
