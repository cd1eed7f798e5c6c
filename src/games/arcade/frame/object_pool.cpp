/*
 * Clones a prototype a fixed number of times into a list of refs; a null prototype gives an empty
 * list.
 */
#include "games/arcade/frame/object_pool.h"

namespace ostrel::arcade {

std::vector<Ref<GameObject>> clonePool(GameObject* prototype, GameObject* container, int count,
                                       const std::function<std::string(int)>& nameOf) {
    std::vector<Ref<GameObject>> pool;
    if (!prototype) return pool;
    // `count` must not be negative: the cast would turn it into an enormous reservation.
    pool.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        GameObject* copy = prototype->clone(container);
        copy->setName(nameOf(i));
        // Set explicitly, so a template kept hidden still gives visible copies.
        copy->setActive(true);
        pool.emplace_back(copy);
    }
    return pool;
}

}  // namespace ostrel::arcade
