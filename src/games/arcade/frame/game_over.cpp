#include "games/arcade/frame/game_over.h"

#include "games/arcade/frame/end_panel.h"

namespace ostrel::arcade {

Task endTheGame(float delaySeconds, Ref<GameObject> playLayout, Ref<GameObject> endPanel, int finalScore) {
    co_await wait(delaySeconds);
    if (GameObject* p = playLayout.get()) p->setActive(false);
    showTheOver(endPanel.get(), finalScore);
    if (GameObject* e = endPanel.get()) e->setActive(true);
}

bool showTheOver(GameObject* endPanel, int score) {
    if (!endPanel) return false;
    auto* eg = endPanel->get<EndGame>();
    if (!eg) return false;
    eg->showTheOver(score);
    return true;
}

}  // namespace ostrel::arcade
