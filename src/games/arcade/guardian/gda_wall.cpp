#include "games/arcade/guardian/gda_wall.h"

#include <string_view>

#include "games/arcade/guardian/gda_control.h"
#include "games/arcade/guardian/gda_group.h"
#include "games/arcade/guardian/gda_obstacle.h"

namespace ostrel {

const char* nameOf(WallType t) {
    switch (t) {
        case WallType::Top: return "Top";
        case WallType::Bottom: return "Bottom";
        case WallType::Side: return "Side";
    }
    return "?";
}

namespace {
bool startsWith(const std::string& s, const char* prefix) { return std::string_view(s).starts_with(prefix); }
}  // namespace

void GDAWall::onTriggerEnter(GameObject& other) {
    if (myType != WallType::Top || !startsWith(other.name(), GDAControl::kGroupPrefix)) return;
    if (auto* g = other.get<GDAGroup>()) g->CallActionAtStart();
}

// Objects hidden (a group retired, a game ended) also leave the walls; they
// are not in play and do not count.
void GDAWall::onTriggerExit(GameObject& other) {
    if (!other.activeInHierarchy()) return;
    if (startsWith(other.name(), GDAControl::kObstacleName)) {
        if (auto* ob = other.get<GDAObstacle>()) ob->ExitOfAWall();
    } else if (myType == WallType::Bottom && startsWith(other.name(), GDAControl::kGroupPrefix)) {
        if (auto* g = other.get<GDAGroup>()) g->retire();
    }
}

}  // namespace ostrel
