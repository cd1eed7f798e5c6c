// Offscreen drawing: primitives, clipping, the camera, textures from bytes
// and screenshots.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/draw.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"

namespace ostrel::test {
namespace {

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::get().reset();
        ASSERT_TRUE(render::Display::initHeadless());
        render::installFrameHook();
        render::setBackground({0, 0, 0, 1});
        static bool layerAdded = false;
        if (!layerAdded) {
            layerAdded = true;
            render::addLayer(0, [] {
                if (layer()) layer()();
            });
        }
        layer() = nullptr;
    }
    void TearDown() override {
        layer() = nullptr;
        World::get().reset();
        Scenes::clearRegistry();
    }
    static std::function<void()>& layer() {
        static std::function<void()> f;
        return f;
    }
    static int red(int x, int y) { return int(render::framePixel(x, y).r * 255 + 0.5f); }
    // Local y-up space with the origin at canvas pixel (0, 1280).
    static Affine2 yUp() {
        Affine2 m;
        m.d = -1;
        m.ty = 1280;
        return m;
    }
};

TEST_F(RenderTest, RadialFillOfASpriteKeepsItsTextureCoordinates) {
    // Left half red, right half green; a half turn clockwise from the top
    // covers the right half: green only.
    auto sprite = render::Sprite::whole(render::Texture::fromImage({2, 1, {255, 0, 0, 255, 0, 255, 0, 255}}));
    layer() = [&] { render::drawRadialFill(yUp(), {100, 100, 400, 400}, sprite.get(), {1, 1, 1, 1}, 0.5f); };
    render::drawFrame();
    Color right = render::framePixel(450, 1280 - 300);
    EXPECT_GT(right.g, 0.9f);
    EXPECT_LT(right.r, 0.1f);
    EXPECT_EQ(red(150, 1280 - 300), 0);
}

TEST_F(RenderTest, ClippingToARotatedSquareCutsTrianglesExactly) {
    // A diamond: the square 200..400 turned 45 degrees about its centre.
    std::vector<Vec2> diamond{{300, 159}, {441, 300}, {300, 441}, {159, 300}};
    layer() = [&] {
        render::pushClip(diamond);
        render::drawQuad(Affine2{}, {0, 0, 600, 600}, nullptr, {1, 0, 0, 1});
        render::popClip();
        render::drawQuad(Affine2{}, {500, 500, 20, 20}, nullptr, {1, 0, 0, 1});  // after the pop: unclipped
    };
    render::drawFrame();
    EXPECT_EQ(red(300, 300), 255);
    EXPECT_EQ(red(300, 170), 255);
    EXPECT_EQ(red(210, 210), 0);  // inside the square's corner, outside the diamond
    EXPECT_EQ(red(390, 390), 0);
    EXPECT_EQ(red(510, 510), 255);

    // Nested clips intersect: the diamond with its left half.
    layer() = [&] {
        render::pushClip(diamond);
        render::pushClip({{0, 0}, {300, 0}, {300, 600}, {0, 600}});
        render::drawQuad(Affine2{}, {0, 0, 600, 600}, nullptr, {1, 0, 0, 1});
        render::popClip();
        render::popClip();
    };
    render::drawFrame();
    EXPECT_EQ(red(250, 300), 255);
    EXPECT_EQ(red(350, 300), 0);
}

TEST_F(RenderTest, CameraMapsTheWorldAndKnowsWhatItSees) {
    GameObject* cam = GameObject::create("Main Camera");
    auto* c = cam->add<render::Camera>();
    c->orthographicSize = 6.4f;  // 1280 units tall: 100 canvas units per world unit
    c->background = {0, 0, 0, 1};
    GameObject* o = GameObject::create("Star");
    auto* sr = o->add<render::SpriteRenderer>();
    sr->sprite = render::Sprite::whole(render::Texture::solid(100, 100, {1, 0, 0, 1}));
    o->transform().localPosition = {2, 3, 0};

    Vec2 at = c->worldToCanvas({2, 3, 0});
    EXPECT_NEAR(at.x, 560, 1e-3);
    EXPECT_NEAR(at.y, 340, 1e-3);
    Vec3 back = c->canvasToWorld(at);
    EXPECT_NEAR(back.x, 2, 1e-4);
    EXPECT_NEAR(back.y, 3, 1e-4);

    World::get().step(1.0 / 120);
    EXPECT_EQ(red(560, 340), 255);
    EXPECT_TRUE(sr->seenByAnyCamera());

    // Half out of view is still seen; wholly out, or hidden, is not.
    o->transform().localPosition = {4, 0, 0};
    EXPECT_TRUE(sr->seenByAnyCamera());
    o->transform().localPosition = {4.2f, 0, 0};
    EXPECT_FALSE(sr->seenByAnyCamera());
    cam->transform().localPosition = {1, 0, -10};  // the camera follows
    EXPECT_TRUE(sr->seenByAnyCamera());
    sr->visible = false;
    EXPECT_FALSE(sr->seenByAnyCamera());
    sr->visible = true;
    cam->setActive(false);
    EXPECT_FALSE(sr->seenByAnyCamera());
}

TEST_F(RenderTest, SortingOrderThenDepthDecideWhatIsOnTop) {
    GameObject* cam = GameObject::create("Main Camera");
    cam->add<render::Camera>()->orthographicSize = 6.4f;
    auto make = [](Color col, int order, float z) {
        GameObject* o = GameObject::create("S");
        auto* sr = o->add<render::SpriteRenderer>();
        sr->sprite = render::Sprite::whole(render::Texture::solid(100, 100, col));
        sr->sortingOrder = order;
        o->transform().localPosition = {0, 0, z};
        return sr;
    };
    auto* a = make({1, 0, 0, 1}, 1, 0);
    make({0, 1, 0, 1}, 0, -5);  // nearer, but a lower order
    World::get().step(1.0 / 120);
    EXPECT_EQ(red(360, 640), 255);
    a->sortingOrder = 0;  // same order: the nearer one (smaller z) is on top
    World::get().step(1.0 / 120);
    EXPECT_EQ(red(360, 640), 0);
}

std::vector<uint8_t> pngOf(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
    std::vector<uint8_t> bytes(size_t(w) * h * 4 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), int(bytes.size()));
    IMG_SavePNG_RW(s, rw, 0);
    bytes.resize(size_t(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return bytes;
}

TEST_F(RenderTest, TexturesFromBytesAreCappedBeforeDecoding) {
    auto bytes = pngOf(64, 32);
    auto t = render::Texture::fromBytes(bytes, 64);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 64);
    EXPECT_EQ(t->height(), 32);
    EXPECT_EQ(t->pixel(3, 3), Color::rgba8(10, 20, 30));
    EXPECT_FALSE(render::Texture::fromBytes(bytes, 63));
    EXPECT_FALSE(render::Texture::fromBytes({'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}, 64));
    EXPECT_FALSE(render::Texture::fromBytes({}, 64));
    bytes.resize(bytes.size() / 2);  // cut short: refused, not crashed
    EXPECT_FALSE(render::Texture::fromBytes(bytes, 64));
}

// The last frame may hold the only reference to a texture; shutting the
// display down releases it while its renderer is still there to take it.
TEST_F(RenderTest, ShutdownReleasesTheLastFramesTexturesBeforeItsRenderer) {
    auto sprite = render::Sprite::whole(render::Texture::solid(4, 4, {0, 1, 0, 1}));
    std::weak_ptr<render::Texture> held = sprite->texture;
    layer() = [s = sprite.get()] { render::drawQuad(Affine2{}, {0, 0, 10, 10}, s, {1, 1, 1, 1}); };
    render::drawFrame();
    ASSERT_EQ(render::framePixel(5, 5), Color::rgba8(0, 255, 0));  // made on this renderer
    layer() = nullptr;
    sprite.reset();
    ASSERT_FALSE(held.expired());
    SDL_ClearError();
    render::Display::shutdown();
    EXPECT_TRUE(held.expired());
    EXPECT_STREQ(SDL_GetError(), "");  // no call on a destroyed renderer's texture
}

TEST_F(RenderTest, ScreenshotIsTheCanvasOfTheActiveOrientation) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("ostrel_shot_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    layer() = [] { render::drawQuad(Affine2{}, {0, 0, 10, 10}, nullptr, {1, 0, 0, 1}); };
    render::drawFrame();
    ASSERT_TRUE(render::saveScreenshot((dir / "p.png").string()));
    SDL_Surface* p = IMG_Load((dir / "p.png").string().c_str());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->w, 720);
    EXPECT_EQ(p->h, 1280);
    SDL_FreeSurface(p);

    Scenes::add({"Wide", [] {}, Orientation::Landscape});
    Scenes::loadNow("Wide");
    render::drawFrame();
    ASSERT_TRUE(render::saveScreenshot((dir / "l.png").string()));
    SDL_Surface* l = IMG_Load((dir / "l.png").string().c_str());
    ASSERT_TRUE(l);
    EXPECT_EQ(l->w, 1280);
    EXPECT_EQ(l->h, 720);
    SDL_FreeSurface(l);
    EXPECT_FALSE(render::saveScreenshot((dir / "missing" / "x.png").string()));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace ostrel::test
