// Guardian: a balloon with a member picture floats near the bottom of the
// view while groups of obstacles scroll down at it. The player drags a
// shield; struck obstacles fall free. Any obstacle touching the balloon ends
// the game, with one chance per game to go on after a rewarded video. The
// score is how far the field has scrolled, in whole units.
//
// GDAControl is the scene controller (object "GDAControl"). It follows the
// arcade frame (games/arcade/frame/README.md); play begins from the start
// button of `_Pregame`, and a hit pauses play before the offer or the end.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/arcade/frame/session.h"
#include "games/arcade/guardian/gda_template.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel {

class AdsNetwork;
class GDAGroup;

// Hit: play is frozen after a hit, until the offer is taken or the game ends.
enum class GDAState : int32_t { Loading = 0, Ready = 1, Playing = 2, Hit = 3, Over = 4 };
const char* nameOf(GDAState s);

class GDAControl : public Behaviour<GDAControl, "GDAControl"> {
public:
    // State, score and the panels _Pregame, _PlayLayout and _YouWin (scene-set).
    arcade::Session<GDAState> session{{GDAState::Loading, GDAState::Ready, GDAState::Playing, GDAState::Over}};
    Ref<GameObject> playUI;         // "_PlayUI", the score (scene-set)
    Ref<GameObject> balloon;        // "Balloon" (scene-set)
    Ref<GameObject> shield;         // "Shield" (scene-set)
    Ref<render::SpriteRenderer> member;  // the picture on the balloon (scene-set)
    Ref<GameObject> enemyGroup;     // "_EnemyGroup": parent of the groups; what scrolls (scene-set)
    Ref<GameObject> parentLessCTN;  // "_ParentLessCTN": obstacles knocked free (scene-set)
    Ref<GameObject> omcAlert;       // "_OMCAlert": the one-more-chance offer (scene-set)
    Ref<audio::AudioSource> hitSound;  // (scene-set)
    std::vector<std::shared_ptr<render::Sprite>> mbImage;  // member pictures (scene-set)
    std::vector<Color> groupTints;  // obstacle colours where a template gives none (scene-set)

    bool holdingMousr = false;   // a finger drags the shield
    bool onMoreChance = true;    // the one more chance is still there this game
    float eMoveSpeed = 2.5f;     // scroll speed, units per second
    float nextPosiForSpawn = 6;  // local height in the scroll where the next group begins
    float stepDistanceEnemy = 8; // free space between groups
    static constexpr int32_t eAmount = 24;
    int32_t spCount = 0;         // position in the shuffled order
    std::vector<Ref<GDAGroup>> allEnemies;  // by template number
    std::vector<int> rdOrder;    // the shuffled template numbers
    Vec3 mOffset;                // finger to shield, fixed when a drag begins
    Vec3 eDestination;           // the scroll position

    static constexpr const char* kObstacleName = "GDAObstacle";
    static constexpr const char* kBalloonName = "Balloon";
    static constexpr const char* kShieldName = "Shield";
    static constexpr const char* kGroupPrefix = "GDA_Group_";

    void awake() override;
    void start() override;
    void update() override;

    void ClickStartTheGame();
    void ClickReplayGame();
    void ClickOneMoreChange();
    void MakeGameEnd();
    void CharacterHit();
    void LetSpawnAGroup();
    void LetResetGameStat();
    void CTNToHide();
    void GiveHerOneMoreChance();

    bool wePlaying() const { return session.playing(); }
    // Why the templates were refused, or empty.
    const std::string& templateError() const { return templateError_; }
    int spawnedCount() const { return spawned_; }
    // The lowest height a group may pass before it counts as gone.
    float viewBottom() const;

    template <class F>
    void fields(F& f) {
        session.fields(f);
        f.computed("wePlaying", [this] { return std::string(wePlaying() ? "true" : "false"); });
        f.field("holdingMousr", holdingMousr);
        f.field("onMoreChance", onMoreChance);
        f.field("eMoveSpeed", eMoveSpeed);
        f.field("nextPosiForSpawn", nextPosiForSpawn);
        f.field("spCount", spCount);
        f.field("groupsMade", groupsMade_);
        f.field("spawned", spawned_);
        f.refs(playUI, balloon, shield, member, enemyGroup, parentLessCTN, omcAlert, hitSound, shieldBody_,
               balloonBody_);
    }

private:
    Task whenHit();
    void makeGroups();
    void setGravity() const;

    Ref<AdsNetwork> theADS_;
    Ref<physics::Rigidbody2D> shieldBody_, balloonBody_;
    std::vector<guardian::GroupLayout> templates_;
    std::string templateError_;
    bool awaitingReward_ = false;
    int32_t groupsMade_ = 0;  // published: each group is made once per scene
    int32_t spawned_ = 0;     // published: spawns since the scene began
};

}  // namespace ostrel
