// Eyes, Noses, Lips played over levels whose photos are in the disk cache
// (drawn from the members' portraits beforehand, so no network is needed):
// the player looks for a second, taps a wrong name, buys a wider window,
// then names the member and watches the reveal.
#include <filesystem>
#include <fstream>

#include <assetgen/portrait.h>

#include "../game_bench.h"
#include "../quiz_player.h"
#include "core/lives/life_manager.h"
#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "games/puzzle/eyes_noses_lips/enl_level.h"
#include "games/puzzle/eyes_noses_lips/enl_main.h"
#include "games/puzzle/eyes_noses_lips/enl_play.h"
#include "games/puzzle/eyes_noses_lips/enl_scene.h"
#include "platform/net/http.h"
#include "platform/utility/dialogs.h"

namespace ostrel::bench {
namespace {
namespace fs = std::filesystem;

constexpr int kCachedLevels = 8;

// The first levels' photos in the cache, before the scene asks for them.
void cacheFirstPhotos() {
    const std::string data = std::string(OSTREL_BINARY_DIR) + "/bench-data/enl";
    fs::remove_all(data);
    MyUtils::setDataFolder(data);
    fs::create_directories(MyUtils::NameOfCacheFolder());
    tempSave::loadContent();
    enl::Tables t = enl::loadTables();
    for (int n = 0; n < kCachedLevels && n < int(t.map.size()); ++n) {
        auto row = enl::parseWindowRow(t.map[size_t(n)]).row;
        if (!row) continue;
        auto bytes = assetgen::encodeJpeg(assetgen::portrait(n % 7, {}, assetgen::Crop::Head, 1280, 720), 90);
        std::ofstream(ENL_Play::cacheFileOf(row->photo), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    net::setOffline(true);  // everything comes from the cache
}

void buildWithCachedPhotos() {
    cacheFirstPhotos();
    buildEyesNosesLipsScene();
}

class EyesNosesLipsPlayer : public GamePlayer {
public:
    EyesNosesLipsPlayer()
        : main_(findComponent<ENL_Main>("ENL_Main")), game_(findComponent<ENL_Play>("ENL_Play")) {}
    ~EyesNosesLipsPlayer() override { net::setOffline(false); }

    void act() override {
        // Past the cached levels the photo cannot come: the run stops there.
        if (utility::Dialogs::current()) utility::Dialogs::closeAll();
        if (!main_->flow.playing() || !main_->aLevelReady) {
            since_ = 0;
            return;
        }
        ++since_;
        // A wrong name while lives last; the wider window every other level,
        // as the coins allow.
        if (since_ == 120 && main_->flow.lives && main_->flow.lives->myLivesLeft > 1) tapName(false);
        if (since_ == 180 && named_ % 2 == 0) main_->ClickHelpWider();
        if (since_ == 240) {
            tapName(true);
            ++named_;
        }
    }
    bool playing() const override { return main_->flow.playing() && main_->aLevelReady; }
    std::string summary() const override { return std::to_string(named_) + " members named"; }

private:
    void tapName(bool right) {
        for (int k = 0; k < int(game_->mems.size()); ++k)
            if ((game_->mems[size_t(k)] == game_->theCorrect) == right) {
                game_->UserAnswer(k);
                return;
            }
    }
    ENL_Main* main_;
    ENL_Play* game_;
    int since_ = 0, named_ = 0;
};

const bool registered = registerGameBench({
    "Eyes Noses Lips", "GM24", 24, buildWithCachedPhotos,
    [] { return std::make_unique<EyesNosesLipsPlayer>(); },
    9000,
});

}  // namespace
}  // namespace ostrel::bench
