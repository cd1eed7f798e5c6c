// Chibi Driver: a small character with a member's picture drives up an
// endless winding road at a constant speed; while a finger is down the
// character's x follows it. Touching a border of the road ends the game;
// the score is the character's height then, floored.
//
// FG_Control is the scene controller (object "FG_Control"), on the arcade
// session (games/arcade/frame/README.md).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "games/arcade/frame/session.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/physics/shapes.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel {

using FGState = arcade::PreparingState;

class FG_Spawn;

// The character's object name, which the borders recognise.
inline const std::string kCharacterName = "Cha";

class FG_Control : public Behaviour<FG_Control, "FG_Control"> {
public:
    // State and score ("cState", "theScore": the character's height,
    // floored) and the panels _Pregame, _Playlayout, _YouWin and _Loading.
    arcade::Session<FGState> session;
    Ref<GameObject> cha;            // "Cha" (scene-set)
    float theSpeed = 2.4f;          // climbing speed, units a second
    Ref<FG_Spawn> spawn;            // the road (scene-set)
    bool touching = false;          // a finger is steering
    Ref<GameObject> eplFX;          // crash effect prototype (scene-set)
    bool realAva = true;            // a member picture on the character
    std::vector<std::shared_ptr<render::Sprite>> mbimg;  // member pictures (scene-set)
    Ref<render::SpriteRenderer> face;                    // where the picture goes (scene-set)
    Ref<audio::AudioSource> sound;  // the crash sound (scene-set)

    void start() override;
    void update() override;

    void readyToPlay();
    void onHit();
    void makeGameOver();
    void clickRetry();

    GameObject* theCam() const { return cam_ ? &cam_->gameObject() : nullptr; }
    int height() const;  // the character's y, floored

    template <class F>
    void fields(F& f) {
        session.fields(f, "cState", "theScore");
        f.field("theSpeed", theSpeed);
        f.field("touching", touching);
        f.field("realAva", realAva);
        f.computed("chaPosition", [this] { return chaText(); });
        f.refs(cha, spawn, eplFX, face, sound);
    }

private:
    void steer();
    float radius() const;  // of the character's trigger area, in the world
    std::string chaText() const;
    Ref<render::Camera> cam_;
    Ref<physics::CircleCollider2D> shape_;
};

}  // namespace ostrel
