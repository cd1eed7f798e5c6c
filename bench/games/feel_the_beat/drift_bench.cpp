// How far the notes of Feel the beat drift from the music over a whole
// song: a perfect player follows every note while the song plays headless
// (the mixer driven by the engine clock, 120 frames a second). For each note
// the moment it crosses the ship's height is read on the audio source's
// clock and compared with its time in the timing file. A note must arrive
// within one frame (8.3 ms) of its time; the run fails otherwise.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/save/my_utils.h"
#include "games/music/feel_the_beat/ftb_control.h"
#include "games/music/feel_the_beat/ftb_note.h"
#include "games/music/feel_the_beat/ftb_play.h"
#include "games/music/feel_the_beat/ftb_scene.h"
#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/prefs/store.h"
#include "server/lib/placeholders.h"

namespace ostrel {
namespace {
namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 120;

void writeFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

void BM_NoteDriftOverAWholeSong(benchmark::State& state) {
    const int id = int(state.range(0));
    const std::string mp3 = server::rhythmSongMp3(id), timing = server::rhythmTiming(id);
    double worst = 0, sum = 0;
    int measured = 0, expected = 0;
    for (auto _ : state) {
        World::get().reset();
        prefs::setCurrent(prefs::inMemory());
        std::string dir = std::string(OSTREL_BINARY_DIR) + "/bench-data/ftb-drift";
        fs::remove_all(dir);
        fs::create_directories(dir);
        MyUtils::setDataFolder(dir);
        Resources::setRoots({fs::path(OSTREL_SOURCE_DIR) / "content"});
        audio::registerClipLoader();
        audio::Mixer::get().reset();
        audio::Mixer::get().driveByClock(true);
        buildFeelTheBeatScene();
        World::get().step(kFrame);
        auto* ctrl = World::get().find("FTBControl")->get<FTBControl>();
        auto* play = World::get().find("FTBPlay")->get<FTBPlay>();
        writeFile(ctrl->PathOfThisSong(id), mp3);
        writeFile(ctrl->PathOfThisTxt(id), timing);
        ctrl->ShowTheList();
        ctrl->PlayTheSong(id);
        for (int i = 0; i < 4; ++i) World::get().step(kFrame);
        expected = int(play->theTimingNode.size());
        play->ItsTimeToStartPlay();

        // Each note's height and the audio clock, frame by frame.
        const float shipY = play->ship->worldPosition().y;
        std::vector<float> lastY(play->notePool.size(), 0);
        // The audio clock as the frame is drawn: read after the updates, before
        // the frame's samples are mixed (its picture and its sound start together).
        double audioAtPicture = 0;
        auto* source = play->audio.get();
        auto hook = World::get().addHook(FramePhase::AfterUpdate, [&audioAtPicture, source] { audioAtPicture = source->time(); });
        double lastAudio = 0;
        std::vector<bool> crossed(play->theTimingNode.size(), false);
        while (play->wePlaying) {
            // The player: under the lowest note not caught yet.
            FTBNote* next = nullptr;
            for (auto& n : play->notePool)
                if (n->gameObject().activeSelf() && !n->imCatched &&
                    (!next || n->gameObject().worldPosition().y < next->gameObject().worldPosition().y))
                    next = n.get();
            if (next) play->ship->transform().localPosition.x = next->gameObject().worldPosition().x;
            // The timing each note holds before the frame; a note placed again
            // during the frame is not a crossing.
            std::vector<float> before(play->notePool.size());
            for (size_t k = 0; k < play->notePool.size(); ++k) before[k] = play->notePool[k]->transform().localPosition.y;
            World::get().step(kFrame);
            const bool audioOn = play->audio->isPlaying();
            const double audio = audioAtPicture;
            for (size_t k = 0; k < play->notePool.size(); ++k) {
                auto& n = play->notePool[k];
                float y = n->gameObject().worldPosition().y;
                if (audioOn && lastAudio > 0 && n->transform().localPosition.y == before[k] && lastY[k] > shipY &&
                    y <= shipY) {
                    // Between two frames: where the audio was when the note was level with the ship.
                    double f = (lastY[k] - shipY) / (lastY[k] - y);
                    double at = lastAudio + (audio - lastAudio) * f;
                    double t = (before[k] - shipY) / FTBPlay::moveSpeed - FTBPlay::theDelayToStart;
                    double drift = std::abs(at - t);
                    worst = std::max(worst, drift);
                    sum += drift;
                    ++measured;
                }
                lastY[k] = y;
            }
            lastAudio = audio;
        }
        World::get().removeHook(hook);
        audio::Mixer::get().driveByClock(false);
        World::get().reset();
        fs::remove_all(dir);
    }
    state.counters["notes"] = expected;
    state.counters["measured"] = measured;
    state.counters["worst_drift_ms"] = worst * 1000;
    state.counters["mean_drift_ms"] = measured ? sum / measured * 1000 : 0;
    state.counters["frame_ms"] = kFrame * 1000;
    if (measured < expected / 2) state.SkipWithError("too few notes reached the ship");
    if (worst > kFrame) state.SkipWithError("a note reached the ship more than one frame off the music");
}
BENCHMARK(BM_NoteDriftOverAWholeSong)->Arg(0)->Arg(17)->Arg(34)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrel

BENCHMARK_MAIN();
