// Pieces from which a song quiz lays out its scene, all on screen canvases
// in the app's look: the background canvas, the header with the way home,
// the instructions panel with its start button, the record that turns while
// a song plays, the end-of-game panel, and the replay clean-up.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"

namespace ostrel::music {

// A white disc (tint it; a radial fill of it is a pie slice).
std::shared_ptr<render::Sprite> discSprite();

// The scene's main canvas ("QuizCanvas") with the background and the top
// bar: a home button ("toHome()") and the game's title.
GameObject* makeQuizCanvas(const std::string& title);

// The play screen "_PlayUI": everything under the header.
GameObject* makePlayScreen(GameObject* canvas);

// A pill with a bold label ("round 1"), centred at the top of parent;
// returns the text, named textName.
GameObject* makeRoundLabel(GameObject* parent, const std::string& textName, float yFromTop);

// The instructions: title, a card with how to play and a start button named
// startName (the game's start operation, such as "ANewGame()"). Hidden.
GameObject* makeQuizPregame(GameObject* canvas, const std::string& panelName, const std::string& title,
                            const std::string& howTo, const std::string& startName, std::function<void()> onStart);

// The shared end-of-game panel on a canvas over everything ("EndCanvas"),
// hidden; its replay button (replayName) calls onReplay.
GameObject* makeQuizEndPanel(const std::string& panelName, std::function<void()> onReplay,
                             const std::string& replayName);

// Before a replay in the same scene: the end panel's stars and badge hidden
// again, the panel itself hidden.
void clearEndPanel(GameObject* panel);

// A record that turns while one of its sources plays: forwards clockwise,
// backwards the other way, faster with the pitch.
class ListeningDisc : public Behaviour<ListeningDisc, "ListeningDisc"> {
public:
    std::vector<Ref<audio::AudioSource>> sources;
    Ref<GameObject> vinyl;  // the part that turns
    float degreesPerSecond = 120;

    void update() override;

    template <class F>
    void fields(F& f) {
        f.refs(sources, vinyl);
    }
};

GameObject* makeListeningDisc(GameObject* parent, const std::string& name, float size,
                              std::vector<audio::AudioSource*> sources);

}  // namespace ostrel::music
