#include "platform/render/display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/render/draw.h"
#include "platform/render/sdl/backend.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"

namespace ostrel::render {
namespace {
constexpr int kLong = 1280, kShort = 720;

struct State {
    bool ready = false;
    bool headless = true;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;   // headless: the canvas image itself
    SDL_Texture* target = nullptr;    // window: the canvas image, shown scaled
    Orientation shownOrientation = Orientation::Portrait;
    Color background{0.96f, 0.94f, 1.f, 1.f};
    bool hookInstalled = false;
    bool rasterized = true;  // the offscreen picture shows the last frame list
    struct Layer {
        int order;
        std::function<void()> draw;
    };
    std::vector<Layer> layers;
};
State& st() {
    static State s;
    return s;
}
int& generation() {
    static int g = 0;
    return g;
}

void ensureRasterized() {
    auto& S = st();
    if (S.rasterized) return;
    if (S.target) SDL_SetRenderTarget(S.renderer, S.target);
    rasterizeFrameList();
    if (S.target) SDL_SetRenderTarget(S.renderer, nullptr);
    S.rasterized = true;
}

bool initLibraries() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        log::error(std::string("render: TTF_Init failed: ") + TTF_GetError());
        return false;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    registerResourceLoaders();
    return true;
}

// The window keeps the canvas's shape: portrait or landscape, fit to the display.
void fitWindow(Orientation o) {
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    float w = o == Orientation::Portrait ? kShort : kLong;
    float h = o == Orientation::Portrait ? kLong : kShort;
    float s = std::min({1.f, usable.w * 0.9f / w, usable.h * 0.9f / h});
    SDL_SetWindowSize(st().window, int(w * s), int(h * s));
}

// Letterbox placement of the canvas in the window's output pixels.
SDL_Rect letterbox(int outW, int outH) {
    Vec2 c = Display::canvasSize();
    float s = std::min(outW / c.x, outH / c.y);
    int w = int(c.x * s + 0.5f), h = int(c.y * s + 0.5f);
    return {(outW - w) / 2, (outH - h) / 2, w, h};
}
}  // namespace

int rendererGeneration() { return generation(); }

SDL_Window* sdl::window() { return st().window; }
SDL_Renderer* sdl::renderer() { return st().renderer; }

bool Display::initHeadless() {
    shutdown();
    if (!initLibraries()) return false;
    // Square, so either orientation fits without a new renderer.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kLong, kLong, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    if (!r) {
        log::error(std::string("render: no software renderer: ") + SDL_GetError());
        if (s) SDL_FreeSurface(s);
        return false;
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    auto& S = st();
    S.surface = s;
    S.renderer = r;
    S.headless = true;
    S.ready = true;
    ++generation();
    return true;
}

bool Display::initWindow(const std::string& title, bool vsync) {
    shutdown();
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::error(std::string("render: no video: ") + SDL_GetError());
        return false;
    }
    if (!initLibraries()) return false;
    auto& S = st();
    S.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kShort, kLong,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!S.window) {
        log::error(std::string("render: no window: ") + SDL_GetError());
        return false;
    }
    S.shownOrientation = Scenes::activeOrientation();
    fitWindow(S.shownOrientation);
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    S.renderer = SDL_CreateRenderer(S.window, -1, flags);
    if (!S.renderer) S.renderer = SDL_CreateRenderer(S.window, -1, SDL_RENDERER_SOFTWARE);
    if (!S.renderer) {
        log::error(std::string("render: no renderer: ") + SDL_GetError());
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    S.target = SDL_CreateTexture(S.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kLong, kLong);
    SDL_SetRenderDrawBlendMode(S.renderer, SDL_BLENDMODE_BLEND);
    S.headless = false;
    S.ready = true;
    ++generation();
    return true;
}

void Display::shutdown() {
    auto& S = st();
    // The last frame's list may hold the only reference to textures of this
    // renderer: they must go while it still exists.
    beginFrameList({0, 0, 0, 1});
    if (S.target) SDL_DestroyTexture(S.target);
    if (S.renderer) SDL_DestroyRenderer(S.renderer);
    if (S.surface) SDL_FreeSurface(S.surface);
    if (S.window) SDL_DestroyWindow(S.window);
    S.target = nullptr;
    S.renderer = nullptr;
    S.surface = nullptr;
    S.window = nullptr;
    S.ready = false;
    S.rasterized = true;
    ++generation();
}

bool Display::ready() { return st().ready; }
bool Display::headless() { return st().headless; }

Vec2 Display::canvasSize() {
    return Scenes::activeOrientation() == Orientation::Landscape ? Vec2{float(kLong), float(kShort)}
                                                                 : Vec2{float(kShort), float(kLong)};
}

Vec2 Display::windowToCanvas(Vec2 p) {
    auto& S = st();
    if (!S.window) return p;
    int w = 0, h = 0;
    SDL_GetWindowSize(S.window, &w, &h);
    SDL_Rect box = letterbox(w, h);
    Vec2 c = canvasSize();
    return {(p.x - box.x) * c.x / std::max(1, box.w), (p.y - box.y) * c.y / std::max(1, box.h)};
}

Color framePixel(int x, int y) {
    auto& S = st();
    if (!S.ready) return {0, 0, 0, 0};
    ensureRasterized();
    uint8_t px[4] = {0, 0, 0, 0};
    SDL_Rect one{x, y, 1, 1};
    if (S.target) SDL_SetRenderTarget(S.renderer, S.target);
    SDL_RenderReadPixels(S.renderer, &one, SDL_PIXELFORMAT_RGBA32, px, 4);
    if (S.target) SDL_SetRenderTarget(S.renderer, nullptr);
    return Color::rgba8(px[0], px[1], px[2], px[3]);
}

void setBackground(Color c) { st().background = c; }

void addLayer(int order, std::function<void()> draw) {
    auto& L = st().layers;
    L.push_back({order, std::move(draw)});
    std::stable_sort(L.begin(), L.end(), [](auto& a, auto& b) { return a.order < b.order; });
}

void installFrameHook() {
    if (st().hookInstalled) return;
    st().hookInstalled = true;
    World::get().addHook(FramePhase::Render, [] { drawFrame(); });
}

void drawFrame() {
    auto& S = st();
    if (!S.ready) return;
    SDL_Renderer* r = S.renderer;
    if (S.window && S.shownOrientation != Scenes::activeOrientation()) {
        S.shownOrientation = Scenes::activeOrientation();
        fitWindow(S.shownOrientation);
    }
    Vec2 c = Display::canvasSize();

    // 1. The canvas background, then the world through each camera.
    Color bg = S.background;
    if (Camera* cam = Camera::main(); cam && cam->clearBackground) bg = cam->background;
    beginFrameList(bg);
    for (Camera* cam : Camera::ordered()) drawWorld(*cam);

    // 2. The layers over it (UI canvases).
    for (auto& l : S.layers) l.draw();
    resetClip();

    // 3. Offscreen, the picture is made only when someone looks at it.
    S.rasterized = false;
    if (S.window) {
        SDL_SetRenderTarget(r, S.target);
        rasterizeFrameList();
        S.rasterized = true;
        // The canvas into the window, letterboxed.
        SDL_SetRenderTarget(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(r, &ow, &oh);
        SDL_Rect src{0, 0, int(c.x), int(c.y)};
        SDL_Rect dst = letterbox(ow, oh);
        SDL_RenderCopy(r, S.target, &src, &dst);
        SDL_RenderPresent(r);
    }
}


bool saveScreenshot(const std::string& path) {
    auto& S = st();
    if (!S.ready) return false;
    ensureRasterized();
    Vec2 c = Display::canvasSize();
    int w = int(c.x), h = int(c.y);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return false;
    if (S.surface) {
        SDL_Rect src{0, 0, w, h};
        SDL_SetSurfaceBlendMode(S.surface, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(S.surface, &src, out, nullptr);
    } else {
        SDL_SetRenderTarget(S.renderer, S.target);
        SDL_Rect src{0, 0, w, h};
        SDL_RenderReadPixels(S.renderer, &src, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch);
        SDL_SetRenderTarget(S.renderer, nullptr);
    }
    // The canvas is opaque; PNG readers should not see stray alpha.
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<uint8_t*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < w; ++x) row[x * 4 + 3] = 255;
    }
    bool ok = IMG_SavePNG(out, path.c_str()) == 0;
    if (!ok) log::warn("screenshot: cannot write '" + path + "': " + IMG_GetError());
    SDL_FreeSurface(out);
    return ok;
}

}  // namespace ostrel::render
