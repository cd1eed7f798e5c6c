// ostrel_bench: the figures of the app's speed in one run. Every registered
// game (bench/games/<game>/play.cpp) played in-process without and with
// drawing, with the heap allocations per frame of play; then the program
// itself, headless: start-up to the end of the home screen's first frame,
// peak memory, and the cost per frame of a harness script.
//
//   ostrel_bench [--repeat N]     (best of N runs of each figure, default 3)
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../games/game_bench.h"
#include "platform/engine/log.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using ostrel::bench::GameBench;
using ostrel::bench::PlayFigures;

struct AppRun {
    double secondsToResult = 0;  // until the script's result line
    long peakKb = 0;
    bool ok = false;
};

// Runs `ostrel --headless --script` and times it to the script's result
// line, which comes right after the script's last frame.
AppRun runApp(const fs::path& script, const fs::path& dataDir) {
    AppRun r;
    fs::remove_all(dataDir);
    std::string exe = std::string(OSTREL_BINARY_DIR) + "/src/app/ostrel";
    std::vector<std::string> args{exe, "--headless", "--seed", "1", "--data-dir", dataDir.string(),
                                  "--server", "http://127.0.0.1:9", "--script", script.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return r;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    auto t0 = std::chrono::steady_clock::now();
    int rc = posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return r;
    }
    std::string seen;
    char buf[4096];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0) {
        seen.append(buf, size_t(n));
        if (!r.ok && seen.find("ok: ") != std::string::npos) {
            r.secondsToResult = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            r.ok = true;
        }
    }
    close(out[0]);
    int status = 0;
    rusage use{};
    wait4(pid, &status, 0, &use);
    r.peakKb = use.ru_maxrss;
    r.ok = r.ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

AppRun bestOf(int repeat, const fs::path& script, const fs::path& dataDir) {
    AppRun best;
    for (int i = 0; i < repeat; ++i) {
        AppRun r = runApp(script, dataDir);
        if (!r.ok) return r;
        if (!best.ok || r.secondsToResult < best.secondsToResult) best.secondsToResult = r.secondsToResult;
        best.peakKb = std::max(best.peakKb, r.peakKb);
        best.ok = true;
    }
    return best;
}

PlayFigures bestPlay(const GameBench& g, bool drawn, int repeat) {
    PlayFigures best;
    for (int i = 0; i < repeat; ++i) {
        PlayFigures f = ostrel::bench::playGame(g, drawn);
        if (i == 0 || f.usPerFrame < best.usPerFrame) best = f;
    }
    return best;
}

void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

}  // namespace

int main(int argc, char** argv) {
    int repeat = 3;
    std::string only;  // --game TITLE: that game alone, without the program's runs
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--repeat") == 0) repeat = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--game") == 0) only = argv[i + 1];
    }
    if (!only.empty()) {
        ostrel::log::setSink([](ostrel::log::Level, const std::string&) {});
        for (auto& g : ostrel::bench::gameBenches()) {
            if (g.title != only) continue;
            PlayFigures plain = bestPlay(g, false, repeat), drawn = bestPlay(g, true, repeat);
            std::printf("%s: %.2f us/frame (drawn %.2f), allocs/play frame %.4f (drawn %.4f), worst frame %ld (drawn %ld); %ld play frames, %s\n",
                        g.title.c_str(), plain.usPerFrame, drawn.usPerFrame, plain.allocsPerPlayFrame,
                        drawn.allocsPerPlayFrame, plain.worstFrameAllocs, drawn.worstFrameAllocs, plain.playFrames,
                        plain.summary.c_str());
            return 0;
        }
        std::printf("no game titled %s\n", only.c_str());
        return 1;
    }

    ostrel::log::setSink([](ostrel::log::Level, const std::string&) {});  // the figures only
    // The program itself first: a child's peak memory counts from the
    // moment it was spawned, so the spawning process should still be small.
    fs::path dir = fs::temp_directory_path() / ("ostrel_bench_" + std::to_string(getpid()));
    fs::create_directories(dir);
    writeFile(dir / "home.script", "# the home screen's first frame only\n");
    constexpr int kTaps = 2000, kApart = 60;  // long enough to outweigh start-up
    std::string play = "load GM17\n";
    for (int i = 0; i < kTaps; ++i) play += "tap 360 600\nframes " + std::to_string(kApart) + "\n";
    writeFile(dir / "aj_load.script", "load GM17\n");
    writeFile(dir / "aj_play.script", play);

    AppRun home = bestOf(repeat, dir / "home.script", dir / "data");
    AppRun load = bestOf(repeat, dir / "aj_load.script", dir / "data");
    AppRun full = bestOf(repeat, dir / "aj_play.script", dir / "data");
    fs::remove_all(dir);
    if (!home.ok || !load.ok || !full.ok) {
        std::printf("ostrel --headless failed to run the benchmark scripts\n");
        return 1;
    }
    const auto& games = ostrel::bench::gameBenches();
    // Drawing cannot be taken out once it is in: every game undrawn first.
    std::vector<PlayFigures> plain, drawn;
    for (auto& g : games) plain.push_back(bestPlay(g, false, repeat));
    for (auto& g : games) drawn.push_back(bestPlay(g, true, repeat));

    std::printf("%-28s %12s %12s %16s  %s\n", "game (headless, in-process)", "us/frame", "drawn", "allocs/play fr.",
                "play");
    for (size_t i = 0; i < games.size(); ++i)
        std::printf("%-28s %12.2f %12.2f %16.4f  %ld play frames; %s\n", games[i].title.c_str(), plain[i].usPerFrame,
                    drawn[i].usPerFrame, std::max(plain[i].allocsPerPlayFrame, drawn[i].allocsPerPlayFrame),
                    plain[i].playFrames, plain[i].summary.c_str());

    const double scriptFrames = kTaps * (2 + kApart);  // a tap is two frames
    double harnessUs = (full.secondsToResult - load.secondsToResult) / scriptFrames * 1e6;
    std::printf("\n%-54s %10.1f ms\n", "ostrel --headless: start to the home screen's 1st frame",
                home.secondsToResult * 1e3);
    std::printf("%-54s %10.1f MB\n", "ostrel --headless: peak memory (home screen)", home.peakKb / 1024.0);
    std::printf("%-54s %10.1f MB\n", "ostrel --headless: peak memory (Angle Jump script)", full.peakKb / 1024.0);
    std::printf("%-54s %10.2f us\n", "Angle Jump script (2000 taps 60 frames apart), per frame", harnessUs);
    return 0;
}
