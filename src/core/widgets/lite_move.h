// Moves its UI element to a destination (anchored position, canvas units)
// in a tween of the given length, then invokes _EVAtEndMove.
#pragma once
#include "core/widgets/event.h"
#include "platform/engine/object.h"
#include "platform/engine/task.h"

namespace ostrel {

class LiteMove : public Behaviour<LiteMove, "LiteMove"> {
public:
    Vec2 theDestination;
    Event evAtEndMove;

    void CallToMove(float theDura);

private:
    Task moveThere(float theDura);
};

}  // namespace ostrel
