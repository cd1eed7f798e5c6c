// Game benchmarks: each game adds a scripted player of its own (a file
// bench/games/<game>/play.cpp that calls registerGameBench at start-up), and
// ostrel_bench plays every registered game headless, first without drawing,
// then with it, counting time and heap allocations per frame of play.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene.h"

namespace ostrel::bench {

// Plays one game through the normal input path, frame by frame.
class GamePlayer {
public:
    virtual ~GamePlayer() = default;
    // Input for the coming frame (taps, replays).
    virtual void act() = 0;
    // A game is under way: frames wholly inside one count as play frames.
    virtual bool playing() const = 0;
    // A figure for the report line (score, taps), or empty.
    virtual std::string summary() const { return {}; }
};

struct GameBench {
    std::string title;      // as the report shows it
    std::string scene;      // "GM" + game number
    int gameNumber = 0;
    std::function<void()> build;                    // the scene builder
    std::function<std::unique_ptr<GamePlayer>()> makePlayer;  // after the scene's first frame
    int frames = 10000;
    Orientation orientation = Orientation::Portrait;  // as the game's scene is registered
};

bool registerGameBench(GameBench bench);
const std::vector<GameBench>& gameBenches();

struct PlayFigures {
    double usPerFrame = 0;
    double allocsPerPlayFrame = 0;
    long playFrames = 0;
    long worstFrameAllocs = 0;
    std::string summary;
};
// Plays the game for its frames; `drawn` also draws every frame offscreen
// (once drawing is on it stays on for the rest of the program).
PlayFigures playGame(const GameBench& bench, bool drawn);

}  // namespace ostrel::bench
