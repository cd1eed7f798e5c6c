// The obstacle-group templates of Guardian, as a designer writes them: a
// text file per group ("Guardian/GDA_Group_0" .. "GDA_Group_23"), one line
// per obstacle or choreography setting, `#` starting a comment:
//
//   box     x=-1.5 y=0.5 w=1.2 h=0.5 rot=20 color=#ff7a90
//   circle  x=1    y=-1  w=0.8
//   plus    delay=0.4 step=0.25        the choreography's timing (optional)
//   force   target=2 fx=0 fy=-4000     a push on obstacle 2 (counted from 1)
//   gravity target=1                   obstacle 1 drops free
//   torque  target=3 torque=300        a spin on obstacle 3
//
// x and y place the obstacle in the group (world units, y up), w and h are
// its size (h defaults to w), rot its angle in degrees. Obstacles of one
// group may not overlap: touching ones would knock each other loose at once.
// A file that breaks a rule is refused with its line and what is wrong.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/types.h"

namespace ostrel::guardian {

enum class ObstacleShape { Box, Circle };

struct ObstacleLayout {
    ObstacleShape shape = ObstacleShape::Box;
    float x = 0, y = 0;
    float w = 1, h = 1;
    float rot = 0;  // degrees
    std::optional<Color> color;
    int line = 0;
};

// The optional choreography: targets are obstacle indices from 0.
struct PlusLayout {
    bool present = false;
    float delayStart = 0, stepBetween = 0;
    std::vector<int> forceTargets;
    std::vector<Vec2> forces;
    std::vector<int> gravityTargets;
    std::vector<int> torqueTargets;
    std::vector<float> torques;
    bool empty() const { return forceTargets.empty() && gravityTargets.empty() && torqueTargets.empty(); }
};

struct GroupLayout {
    std::vector<ObstacleLayout> obstacles;
    PlusLayout plus;
};

struct TemplateResult {
    std::optional<GroupLayout> group;
    std::string error;  // "<source>, line N: what is wrong" when refused
};

// Reads one template; `source` names it in the error.
TemplateResult parseGroupTemplate(std::string_view text, const std::string& source);

// Reads every template "Guardian/GDA_Group_0" .. count-1 from the packaged
// resources; on the first one missing or refused, `error` says which and why.
struct TemplateSet {
    std::vector<GroupLayout> groups;
    std::string error;
};
TemplateSet loadGroupTemplates(int count);

}  // namespace ostrel::guardian
