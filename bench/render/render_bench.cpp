// Cost of drawing a frame offscreen: 500 world sprites under a camera and
// 100 UI texts, with the texts unchanged (cached images) or all changing
// every frame (score counters). A headless frame records its triangles;
// the picture itself is made only for a screenshot, measured separately.
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {

// Times drawFrame() on one shared scene in three ways: texts left alone, the same with the picture
// made, and texts rewritten each frame. Each benchmark builds the scene afresh and resets the
// World afterwards. The returned text pointers refer to objects of that World, so they are used
// only before the reset.
std::vector<ui::Text*> buildScene() {
    World::get().reset();
    render::Display::initHeadless();
    ui::install();
    GameObject* cam = GameObject::create("Main Camera");
    cam->add<render::Camera>()->orthographicSize = 6.4f;
    std::vector<std::shared_ptr<render::Sprite>> sprites;
    for (int i = 0; i < 8; ++i)
        sprites.push_back(render::Sprite::whole(
            render::Texture::solid(64, 64, {0.2f + i * 0.1f, 0.5f, 1.f - i * 0.1f, 0.9f})));
    // A fixed seed places the sprites alike in all three benchmarks, so their times can be
    // compared.
    Random::seed(7);
    for (int i = 0; i < 500; ++i) {
        GameObject* o = GameObject::create("S" + std::to_string(i));
        auto* sr = o->add<render::SpriteRenderer>();
        // Eight sprites against five sorting orders: neighbours differ in both, and a pairing
        // comes back only after 40 objects.
        sr->sprite = sprites[i % sprites.size()];
        sr->sortingOrder = i % 5;
        o->transform().localPosition = {Random::range(-3.4f, 3.4f), Random::range(-6.2f, 6.2f), 0};
        o->transform().localRotation = Random::range(0.f, 360.f);
    }
    GameObject* canvas = ui::makeCanvas("Canvas");
    std::vector<ui::Text*> texts;
    for (int i = 0; i < 100; ++i) {
        GameObject* t = ui::makeText(canvas, "T" + std::to_string(i), "Score <b>" + std::to_string(i * 37) + "</b>",
                                     ui::TextStyle::Body, {220, 44});
        // Three columns, 240 apart, and rows 38 apart: text 37 is in column 1, row 12, at (0,
        // -164).
        ui::rectOf(t)->setPosition({float((i % 3) * 240 - 240), float((i / 3) * 38 - 620)});
        texts.push_back(t->get<ui::Text>());
    }
    // One frame drawn here keeps first-draw work, such as making the text images, out of the timed
    // loops.
    render::drawFrame();
    return texts;
}

void BM_Frame500Sprites100Texts(benchmark::State& state) {
    buildScene();
    for (auto _ : state) render::drawFrame();
    World::get().reset();
}
BENCHMARK(BM_Frame500Sprites100Texts)->Unit(benchmark::kMillisecond);

void BM_Frame500Sprites100TextsPicture(benchmark::State& state) {
    buildScene();
    for (auto _ : state) {
        render::drawFrame();
        benchmark::DoNotOptimize(render::framePixel(0, 0));  // makes the picture
    }
    World::get().reset();
}
BENCHMARK(BM_Frame500Sprites100TextsPicture)->Unit(benchmark::kMillisecond);

void BM_Frame500Sprites100ChangingTexts(benchmark::State& state) {
    auto texts = buildScene();
    int n = 0;
    for (auto _ : state) {
        ++n;
        // Every text differs from its last frame: text 0 reads 1, then 2, while text 99 reads 100,
        // then 101. Building the strings is timed too.
        for (size_t i = 0; i < texts.size(); ++i) texts[i]->text = "Score <b>" + std::to_string(n + int(i)) + "</b>";
        render::drawFrame();
    }
    World::get().reset();
}
BENCHMARK(BM_Frame500Sprites100ChangingTexts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrel
