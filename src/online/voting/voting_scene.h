// Builds the "Voting" scene: its canvas, panels, cards, templates and the
// VTControl that drives them.
#pragma once

namespace ostrel::voting {
void buildVotingScene();
}
