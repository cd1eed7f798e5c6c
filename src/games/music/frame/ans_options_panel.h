// The answer panel in the app's look: `count` option buttons stacked under
// each other ("UserAnswer(i)", each showing "_TXTNames[i]"), a tick
// ("_ResCorrect[i]") and a cross ("_ResWrong[i]") at the right of each and a
// mint frame behind each ("_RecCheckCTN[i]"). Returns the object (named
// `name`) that carries AnsOptions; wire its events to the quiz:
//
//   auto* answers = buildAnsOptions(playUI, "_OptionsManager", 4)->get<AnsOptions>();
//   answers->evAnswerCorrect.add([ctrl] { ctrl->userAnswer(true); });
//   answers->evAnswerWrong.add([ctrl] { ctrl->userAnswer(false); });
#pragma once
#include <string>

#include "platform/engine/object.h"

namespace ostrel {

GameObject* buildAnsOptions(GameObject* parent, const std::string& name, int count, float width = 640);

}  // namespace ostrel
