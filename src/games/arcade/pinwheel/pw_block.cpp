/*
 * Gives a block its type with the matching colour and symbol; an id out of range changes nothing.
 */
#include "games/arcade/pinwheel/pw_block.h"

namespace ostrel {

void PWBlock::typeSet(int32_t id) {
    if (id < 0 || id >= kTypes) return;
    myType = id;
    if (tile) tile->color = blColors[size_t(id)];
    if (symbol) symbol->sprite = blSymbols[size_t(id)];
}

}  // namespace ostrel
