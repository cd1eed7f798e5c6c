// Up and Down: a character with a member's photo moves straight up or down
// at constant speed, and each tap turns it round. A coin waits at the top,
// then at the bottom, and so on; each one scores. Monsters cross the screen
// sideways in seven rows, ever more often and faster; touching one ends
// the game. The character turns back by itself at the top and the bottom
// of the play area, so it always meets the rows again.
//
// UDControl is the scene controller (object "UDControl"), on the arcade
// session (games/arcade/frame/README.md) with the instructions _Instruct,
// the play field _Playlayout and the end panel _Over.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/arcade/frame/session.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text.h"

namespace ostrel {

enum class UDState : int32_t { Loading = 0, Preparing = 1, Playing = 2, Over = 3 };
const char* nameOf(UDState s);

class UDSpawn;

class UDControl : public Behaviour<UDControl, "UDControl"> {
public:
    arcade::Session<UDState> session;  // "currentState", "theScore" (coins) and the panels
    Ref<GameObject> character;         // object "Character" (scene-set)
    Ref<GameObject> theCoin;           // "_TheCoin" (scene-set)
    Ref<UDSpawn> spawnner;             // "_Spawnner" (scene-set)
    Ref<GameObject> scoreTxt;          // "_ScoreTxt", hidden until the first coin (scene-set)
    Ref<ui::Text> scoreLabel;          // its text (scene-set)
    std::string scorePrefix = "score: ";  // translated by the scene
    std::array<Ref<audio::AudioSource>, 2> soundFX;  // [0] a coin, [1] a hit (scene-set)
    std::vector<std::shared_ptr<render::Sprite>> mbPhoto;  // member photos (scene-set, non-empty)
    Ref<render::SpriteRenderer> face;                     // the character's photo (scene-set)
    Ref<GameObject> signUp, signDown;                     // the arrows that show the way it goes (scene-set)
    static constexpr float moveSpeed = 6;
    static constexpr float coinY = 3.5f;
    static constexpr float topY = 4.2f, bottomY = -4.2f;  // where the character turns back by itself
    bool goingUp = true;

    void start() override;
    void update() override;

    void PreloadComplete();
    void aCoinCollected();
    void imHit();
    void makeGameOver();
    void clickReplay();

    template <class F>
    void fields(F& f) {
        session.fields(f);
        f.field("goingUp", goingUp);
        f.computed("characterY", [this] { return positionText(character.get()); });
        f.computed("coinY", [this] { return positionText(theCoin.get()); });
        f.refs(character, theCoin, spawnner, scoreTxt, scoreLabel, soundFX, face, signUp, signDown);
    }

private:
    std::string positionText(const GameObject* o) const;
    void play(size_t sound);
    void showWay();
};

}  // namespace ostrel
