#pragma once
// The scene "GM29" (Double Play, landscape) in a clean app world, with a
// way to choose the play order so a test knows which stage each half gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_world.h"
#include "core/save/temp_save.h"
#include "games/music/double_play/double_play_scene.h"
#include "games/music/double_play/dpl_control.h"
#include "games/music/double_play/dpl_game.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/render/display.h"
#include "platform/utility/game_services.h"

namespace ostrel::test {

class DoublePlayTest : public ::testing::Test {
public:
    using DPLControl = DoublePlay::DPLControl;
    using DPLGame = DoublePlay::DPLGame;
    static constexpr double kResult = DPLControl::kPauseBeforeSign + DPLControl::kSignTime + DPLControl::kPauseAfterSign;

    void SetUp() override {
        ASSERT_TRUE(resetAppWorld());
        tempSave::loadContent();
        Random::seed(19);
        Scenes::add({"GM29", buildDoublePlayScene, Orientation::Landscape});
        tempSave::playingGame = 29;
        Scenes::loadNow("GM29");
        frames(2);
        render::setFrameRecording(false);  // laid out, not drawn: the tests read state
        control = World::get().find("DPLControl")->get<DPLControl>();
        ASSERT_TRUE(control);
    }
    void TearDown() override { clearAppWorld(); }

    static void seconds(double s) { frames(int(s * 120 + 0.5)); }
    static GameObject* object(const std::string& name) { return World::get().findIncludingInactive(name); }
    template <class T>
    static T* stage(const std::string& name) {
        GameObject* o = object(name);
        return o ? o->get<T>() : nullptr;
    }
    static DPLGame* game(const std::string& name) { return stage<DPLGame>(name); }
    int indexOf(const std::string& name) const {
        for (size_t i = 0; i < control->smallGames.size(); ++i)
            if (control->smallGames[i]->gameObject().name() == name) return int(i);
        return -1;
    }
    // The play order begins with these stages (by name), the others after;
    // then the start button.
    void startWith(const std::vector<std::string>& first) {
        std::vector<int> order;
        for (const auto& n : first) order.push_back(indexOf(n));
        for (int i = 0; i < int(control->smallGames.size()); ++i)
            if (std::find(order.begin(), order.end(), i) == order.end()) order.push_back(i);
        control->rdArray = order;
        control->gCount = 0;
        control->ClickStart();
        frames();
    }
    int reportsOfThisGame() const {
        for (const auto& e : utility::GameServices::leaderboards())
            if (e.board == "Leaderboard29") return e.reports;
        return 0;
    }

    DPLControl* control = nullptr;
};

}  // namespace ostrel::test
