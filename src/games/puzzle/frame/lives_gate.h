// Lives in the level games. The gate at scene start: with no lives left the
// lives manager's dialog shows and the game does nothing else until
// "MakeResumeFromNoLife" arrives. A wrong move costs exactly one life; at 0
// the lives manager opens its dialog itself.
//
//   if (!puzzle::passLivesGate(_LifeManager.get())) return;   // at start
//   if (puzzle::takeOneLife(_LifeManager.get()) == 0) ...      // a wrong move
#pragma once
#include <functional>

namespace ostrel {
class AdsNetwork;
class Component;
class LifeManager;
}

namespace ostrel::puzzle {

// True when lives are left (or the scene has no lives manager); otherwise
// shows the no-lives dialog and returns false.
bool passLivesGate(LifeManager* lives);
// Takes one life; returns the lives left (-1 without a lives manager).
int takeOneLife(LifeManager* lives);

// Looks up the advert service object and hands it to the lives manager for
// its rewarded-video restore. Returns it, or null when the scene has none.
AdsNetwork* attachAdverts(LifeManager* lives);

// Registers the controller's reaction to lives coming back
// ("MakeResumeFromNoLife"); call it in awake().
void onLivesBack(Component& control, std::function<void()> reaction);
// The reaction of Find Differences and Name Tag: the scene loads again and
// the level starts over.
void reloadTheScene();

}  // namespace ostrel::puzzle
