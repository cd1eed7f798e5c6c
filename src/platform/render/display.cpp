#include "platform/render/display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/render/draw.h"
#include "platform/render/sdl/backend.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/render/window_fit.h"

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
    std::string sizeFile;    // where the window's sizes are kept between runs
    std::optional<Vec2> remembered[2];  // by orientation
    bool recording = true;   // headless: this frame's drawing is kept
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

Vec2 canvasOf(Orientation o) {
    return o == Orientation::Landscape ? Vec2{float(kLong), float(kShort)} : Vec2{float(kShort), float(kLong)};
}


// The window's box in the shown orientation: its remembered size or the
// canvas's shape, fit to the usable area of its display and centred on it.
WindowBox windowBox() {
    auto& S = st();
    int display = S.window ? std::max(0, SDL_GetWindowDisplayIndex(S.window)) : 0;
    SDL_Rect u{0, 0, 1280, 720};
    if (SDL_GetDisplayUsableBounds(display, &u) != 0) SDL_GetDisplayBounds(display, &u);
    WindowFrame frame;
    if (!S.window || SDL_GetWindowBordersSize(S.window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
        frame = WindowFrame{};
    return fitWindow({u.x, u.y, u.w, u.h}, frame, canvasOf(S.shownOrientation), S.remembered[int(S.shownOrientation)]);
}

// The size the player gave the window in its current orientation; a window
// left at the size that fits the display is not remembered, so it fits the
// next display too. Maximised and full screen are not sizes to come back to.
void noteWindowSize() {
    auto& S = st();
    if (!S.window || (SDL_GetWindowFlags(S.window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN))) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(S.window, &w, &h);
    auto& kept = S.remembered[int(S.shownOrientation)];
    kept.reset();
    WindowBox fitted = windowBox();
    if (w > 0 && h > 0 && (std::abs(w - fitted.w) > 1 || std::abs(h - fitted.h) > 1)) kept = Vec2{float(w), float(h)};
}

void placeWindow() {
    auto& S = st();
    bool portrait = S.shownOrientation != Orientation::Landscape;
    SDL_SetWindowMinimumSize(S.window, portrait ? kMinWindowShort : kMinWindowLong,
                             portrait ? kMinWindowLong : kMinWindowShort);
    WindowBox box = windowBox();
    SDL_SetWindowSize(S.window, box.w, box.h);
    SDL_SetWindowPosition(S.window, box.x, box.y);
}

// The file holds one line per orientation: "portrait W H", "landscape W H".
void loadWindowSizes() {
    auto& S = st();
    S.remembered[0] = S.remembered[1] = std::nullopt;
    std::ifstream in(S.sizeFile);
    std::string name;
    float w = 0, h = 0;
    while (in >> name >> w >> h) {
        if (w <= 0 || h <= 0 || w > 100000 || h > 100000) continue;
        if (name == "portrait") S.remembered[int(Orientation::Portrait)] = Vec2{w, h};
        if (name == "landscape") S.remembered[int(Orientation::Landscape)] = Vec2{w, h};
    }
}

void saveWindowSizes() {
    auto& S = st();
    if (S.sizeFile.empty()) return;
    std::ofstream out(S.sizeFile, std::ios::trunc);
    for (auto o : {Orientation::Portrait, Orientation::Landscape})
        if (auto& r = S.remembered[int(o)])
            out << (o == Orientation::Portrait ? "portrait " : "landscape ") << int(r->x) << " " << int(r->y) << "\n";
    if (!out) log::warn("render: cannot keep the window's size in " + S.sizeFile);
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
    S.shownOrientation = Scenes::activeOrientation();
    loadWindowSizes();
    // Made where it belongs: some window systems ignore moves of a window
    // that has not been shown yet.
    WindowBox box = windowBox();
    S.window = SDL_CreateWindow(title.c_str(), box.x, box.y, box.w, box.h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!S.window) {
        log::error(std::string("render: no window: ") + SDL_GetError());
        return false;
    }
    // The window manager's frame is known once the window shows.
    if (windowBox() != box) placeWindow();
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
    if (S.window) {
        noteWindowSize();
        saveWindowSizes();
    }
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

Vec2 Display::canvasSize() { return canvasOf(Scenes::activeOrientation()); }

void Display::keepWindowSizeIn(const std::string& file) { st().sizeFile = file; }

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

void setFrameRecording(bool on) { st().recording = on; }
bool frameRecorded() { return st().window || st().recording; }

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
        noteWindowSize();
        S.shownOrientation = Scenes::activeOrientation();
        placeWindow();
    }
    Vec2 c = Display::canvasSize();
    if (!frameRecorded()) {
        // Nothing will see this frame: the layers lay out only.
        for (auto& l : S.layers) l.draw();
        return;
    }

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
