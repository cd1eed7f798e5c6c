#pragma once
// The scene "GM20" built in a clean world, drawn offscreen, with an
// in-memory store, a fresh data folder and the mixer driven by the clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "games/music/feel_the_beat/ftb_catcher.h"
#include "games/music/feel_the_beat/ftb_citem.h"
#include "games/music/feel_the_beat/ftb_control.h"
#include "games/music/feel_the_beat/ftb_note.h"
#include "games/music/feel_the_beat/ftb_pad.h"
#include "games/music/feel_the_beat/ftb_play.h"

namespace ostrel::test {

class FtbScene : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void frames(int n = 1);
    void seconds(double s) { frames(int(s * 120 + 0.5)); }
    // Runs frames (and the network) until `done`, at most `limit` seconds of real time.
    bool until(const std::function<bool()>& done, double limit = 20);
    static void writeFile(const std::string& path, const std::string& bytes);
    static bool exists(const std::string& path) { return std::filesystem::exists(path); }

    FTBControl* ctrl = nullptr;
    FTBPlay* play = nullptr;
    std::string dataDir;
};

}  // namespace ostrel::test
