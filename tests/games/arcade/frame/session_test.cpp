// The arcade session: one ending however many endings a frame asks for, the
// score as it stands when the end panel shows, a replay that stops a
// pending ending, and a shake that leaves the camera where it was.
#include <gtest/gtest.h>

#include "app_world.h"
#include "core/endgame/end_game.h"
#include "games/arcade/frame/end_panel.h"
#include "games/arcade/frame/scene_kit.h"
#include "games/arcade/frame/session.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"

namespace ostrel::test {
namespace {

struct Game : Behaviour<Game, "Game"> {
    arcade::Session<> session;
    int feedbacks = 0;
    template <class F>
    void fields(F& f) {
        session.fields(f);
    }
    void end(float shake = 0) {
        session.end(*this, arcade::Ending(0.5f).shaking(shake).withFeedback([this] { ++feedbacks; }));
    }
};

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(resetAppWorld());
        camera = arcade::makeCamera();
        game = GameObject::create("Game")->add<Game>();
        auto& s = game->session;
        s.playLayout = GameObject::create("_PlayLayout");
        s.pregame = GameObject::create("_Pregame");
        s.endPanel = arcade::makeEndPanel("_YouWin", [] {});
        s.beginSetUp();
        s.completeSetUp();
        s.startPlay();
    }
    void TearDown() override { clearAppWorld(); }
    GameObject* camera = nullptr;
    Game* game = nullptr;
};

TEST_F(SessionTest, TwoEndingsInOneFrameEndOnceWithTheScoreAtTheEnd) {
    game->session.score = 4;
    game->end();
    game->end();
    EXPECT_TRUE(game->session.over());
    EXPECT_EQ(game->feedbacks, 1);
    game->session.score = 6;  // a point that lands during the delay still counts
    frames(70);
    EXPECT_FALSE(World::get().find("_PlayLayout"));
    GameObject* panel = World::get().find("_YouWin");
    ASSERT_TRUE(panel);
    std::string state;
    EXPECT_TRUE(game->readField("currentState", state));
    EXPECT_EQ(state, "Over");
    ui::Text* line = panel->get<EndGame>()->cScore.get();
    ASSERT_TRUE(line);
    EXPECT_NE(line->text.find('6'), std::string::npos) << line->text;
}

TEST_F(SessionTest, AReplayStopsThePendingEndingAndAShakeEndsAtHome) {
    const Vec3 home = camera->transform().localPosition;
    game->end(0.4f);
    frames(10);
    EXPECT_NE(camera->transform().localPosition.x, home.x);
    game->session.replay(*game);
    game->session.beginSetUp();
    game->session.completeSetUp();
    frames(70);
    EXPECT_TRUE(game->session.ready());
    EXPECT_FALSE(World::get().find("_YouWin"));
    EXPECT_EQ(camera->transform().localPosition.x, home.x);
    EXPECT_EQ(camera->transform().localPosition.y, home.y);
}

}  // namespace
}  // namespace ostrel::test
