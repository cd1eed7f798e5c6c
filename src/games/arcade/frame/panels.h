// The panels of an arcade game: the instructions shown until the first tap
// (`_Pregame`), the play field with its score (`_PlayLayout`), the
// end-of-game panel (`_YouWin`) and, in some games, `_Loading`. A panel is
// an object shown or hidden as a whole.
#pragma once
#include <initializer_list>
#include <string>

#include "platform/engine/object.h"

namespace ostrel::arcade {

// Hides every panel given; missing ones are skipped.
void hidePanels(std::initializer_list<GameObject*> panels);
void showPanel(GameObject* panel);

// The first tap: true in the frame in which the primary button or a touch
// goes down anywhere on the screen. When it is, `pregame` is hidden.
bool firstTap(GameObject* pregame);
// A tap began this frame (the press, not the release).
bool tapBegan();

// "x y" of a position, numbers as the harness writes them ("0 -2").
std::string fieldText(Vec3 p);
// A number as the harness writes it ("-2.5").
std::string fieldNumber(float v);

}  // namespace ostrel::arcade
