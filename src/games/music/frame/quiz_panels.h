// Two more pieces a song quiz's scene is built from: the score with its
// right and wrong sounds, and the pause panel.
#pragma once
#include "platform/engine/object.h"

namespace ostrel {
class ScoreCombo;
}

namespace ostrel::music {

// "_SCombo": the score and streak line, sounding right or wrong on each
// answer through a source of its own. Place it with ui::rectOf.
ScoreCombo* makeQuizScore(GameObject* parent, Vec2 size = {600, 80});

// "_Pause" over the canvas, hidden: resume (sends "clickResume" to
// receiver) or go home.
GameObject* makeQuizPause(GameObject* canvas, GameObject* receiver);

}  // namespace ostrel::music
