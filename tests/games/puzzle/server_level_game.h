// What the level-game tests that fetch photos share: a clean world with a
// real ostrel-server for the photos, and stepping frames until a condition
// holds while the network answers.
//
//   class MyTest : public test::ServerLevelGame { ... };   // SetUp starts it all
//   ASSERT_TRUE(until([&] { return control->flow.playing(); }));
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "app_world.h"
#include "core/save/temp_save.h"
#include "platform/engine/engine.h"
#include "platform/net/http.h"
#include "platform/services/services.h"
#include "platform/utility/dialogs.h"
#include "server_process.h"

namespace ostrel::test {

class ServerLevelGame : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(resetAppWorld());
        tempSave::loadContent();  // the roster the games name
        server = std::make_unique<testing::ServerProcess>();
        ASSERT_TRUE(server->running());
        services::configure(server->base());
        net::setOffline(false);
        Scenes::add({"Home", [] {}});
    }
    void TearDown() override {
        net::cancelAll();
        net::setOffline(false);
        utility::Dialogs::closeAll();
        clearAppWorld();
        server.reset();
    }
    // Frames until `done`, waiting for the network between them; false
    // after `limit` seconds of real time (a busy machine, not a game clock).
    bool until(const std::function<bool()>& done, double limit = 30) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            net::waitForProgress(1.0 / 120);
            frames(1);
        }
        return true;
    }

    std::unique_ptr<testing::ServerProcess> server;
};

}  // namespace ostrel::test
