// The answer panel in the app's look: `count` option buttons stacked under
// each other ("UserAnswer(i)", each showing "_TXTNames[i]"), a tick
// ("_ResCorrect[i]") and a cross ("_ResWrong[i]") at the right of each and a
// mint frame behind each ("_RecCheckCTN[i]"). Returns the object (named
// `name`) that carries AnsOptions; wire its events to the quiz:
//
//   AnsOptions* answers = buildAnswerPanel(playUI, 4, [ctrl](bool right) { ctrl->userAnswer(right); });
#pragma once
#include <functional>
#include <string>

#include "platform/engine/object.h"

namespace ostrel {

class AnsOptions;

GameObject* buildAnsOptions(GameObject* parent, const std::string& name, int count, float width = 640);

// The usual case: "_OptionsManager" at the bottom of parent, its events
// wired to answered(true) and answered(false).
AnsOptions* buildAnswerPanel(GameObject* parent, int count, std::function<void(bool)> answered);

}  // namespace ostrel
