// Angle Jump played headless for 10,000 frames by a scripted player that
// taps through the normal input path when its planet faces the next safe
// planet, and replays from the end-of-game panel whenever a game ends.
// Reports the time per frame and the heap allocations per frame while a game
// is being played: first the game alone (logic, physics, input, UI layout
// and routing), then with the offscreen drawing of every frame as well.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <utility>
#include <vector>

#include "../support/count_allocations.h"
#include "core/save/temp_save.h"
#include "games/arcade/angle_jump/ag_ball.h"
#include "games/arcade/angle_jump/ag_control.h"
#include "games/arcade/angle_jump/ag_planet.h"
#include "games/arcade/angle_jump/ag_scene.h"
#include "games/arcade/angle_jump/ag_spawnner.h"
#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/l10n/l10n.h"
#include "platform/prefs/store.h"
#include "platform/render/display.h"
#include "platform/ui/graphic.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/utility/game_services.h"


namespace {

using namespace ostrel;
constexpr double kFrame = 1.0 / 120;

// Drawing cannot be taken out once it is in, so the benchmark without it runs first.
void setUpApp(bool drawing) {
    namespace fs = std::filesystem;
    static bool once = false, drawn = false;
    if (drawing && !drawn) {
        drawn = true;
        render::installFrameHook();
    }
    if (!once) {
        once = true;
        render::Display::initHeadless();
        input::Input::install();
        ui::install();
        audio::Mixer::get().driveByClock(true);
        l10n::loadDirectory(fs::path(OSTREL_SOURCE_DIR) / "content/l10n");
        Resources::setRoots({fs::path(OSTREL_SOURCE_DIR) / "assets", fs::path(OSTREL_BINARY_DIR) / "assets",
                             fs::path(OSTREL_SOURCE_DIR) / "content"});
        audio::registerClipLoader();
        utility::GameServices::init(":memory:");
    }
    World::get().reset();
    input::Input::reset();
    prefs::setCurrent(prefs::inMemory());
    Random::seed(3);
    Scenes::clearRegistry();
    Scenes::add({"GM17", buildAngleJumpScene});
    tempSave::playingGame = 17;
    Scenes::loadNow("GM17");
}

// The player: taps when the launch direction of the planet under the ball
// points at the nearest safe planet above, and replays when a game is over.
class Player {
public:
    Player() {
        control_ = World::get().findIncludingInactive("AG_Control")->get<AG_Control>();
        ballObj_ = World::get().findIncludingInactive("TheBall");
        ball_ = ballObj_->get<AG_Ball>();
        spawn_ = World::get().findIncludingInactive("_Spawnner")->get<AG_Spawnner>();
        replay_ = World::get().findIncludingInactive("ClickReplay()");
        replayButton_ = replay_->get<ui::Button>();
        // The pool is made once and recycled, so its planets are resolved here.
        for (auto& r : spawn_->_AllPlanet) planets_.push_back({r.get(), r->get<AG_Planet>()});
    }

    // Input for the coming frame.
    void act() {
        if (released_) {
            input::inject::pointerUp(0, {360, 200});
            released_ = false;
            return;
        }
        if (control_->session.state == AGState::Ready || (ball_->canJump && facesTarget())) {
            input::inject::pointerDown(0, {360, 200});
            released_ = true;
            ++taps;
        } else if (replay_->activeInHierarchy()) {
            replayButton_->click();
            ++games;
        }
    }
    bool playing() const { return control_->session.state == AGState::Playing; }
    int score() const { return control_->session.score; }
    int taps = 0, games = 1;

private:
    bool facesTarget() {
        GameObject* on = ballObj_->parent();
        if (!on || !isPlanet(on)) return false;
        GameObject* target = nullptr;
        float by = ballObj_->worldPosition().y;
        for (auto& [p, planet] : planets_) {
            if (p == on || planet->deadZone) continue;
            float y = p->worldPosition().y;
            if (y > by + 0.5f && (!target || y < target->worldPosition().y)) target = p;
        }
        if (!target) return false;
        Vec3 d = target->worldPosition() - ballObj_->worldPosition();
        float want = std::atan2(d.y, d.x) / kDegToRad - 90;
        float diff = std::remainder(ballObj_->worldRotation() - want, 360.f);
        return std::abs(diff) < 2.5f;
    }

    bool isPlanet(const GameObject* o) const {
        for (auto& entry : planets_)
            if (entry.first == o) return true;
        return false;
    }

    AG_Control* control_;
    std::vector<std::pair<GameObject*, AG_Planet*>> planets_;
    GameObject* ballObj_;
    AG_Ball* ball_;
    AG_Spawnner* spawn_;
    GameObject* replay_;
    ui::Button* replayButton_;
    bool released_ = false;
};

void playFrames(benchmark::State& state, bool drawing) {
    setUpApp(drawing);
    World::get().step(kFrame);
    Player player;
    constexpr int kFrames = 10000;
    long playFrames = 0, playAllocs = 0, framesWithAllocs = 0, worst = 0;
    int best = 0;
    double seconds = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames; ++i) {
            player.act();
            bool wasPlaying = player.playing();
            long before = bench::heapAllocations();
            World::get().step(kFrame);
            long n = bench::heapAllocations() - before;
            // Frames wholly inside a game: not the set-up, replay or end panel.
            if (wasPlaying && player.playing()) {
                ++playFrames;
                playAllocs += n;
                if (n > 0) ++framesWithAllocs;
                worst = std::max(worst, n);
            }
            best = std::max(best, player.score());
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    double frames = double(state.iterations()) * kFrames;
    state.counters["us_per_frame"] = seconds / frames * 1e6;
    state.counters["play_frames"] = double(playFrames);
    state.counters["allocs_per_play_frame"] = playFrames ? double(playAllocs) / double(playFrames) : 0;
    state.counters["play_frames_allocating_pct"] = playFrames ? 100.0 * double(framesWithAllocs) / double(playFrames) : 0;
    state.counters["worst_frame_allocs"] = double(worst);
    state.counters["games"] = player.games;
    state.counters["taps"] = player.taps;
    state.counters["best_score"] = best;
}

void BM_AngleJumpPlay(benchmark::State& state) { playFrames(state, false); }
void BM_AngleJumpPlayDrawn(benchmark::State& state) { playFrames(state, true); }
BENCHMARK(BM_AngleJumpPlay)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AngleJumpPlayDrawn)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
