/*
 * Makes a track's pieces once, looks them up by track position, and tells when a piece has dropped
 * behind the view. moveToHead reorders the pieces, so an index holds only until the next move.
 */
#include "games/arcade/frame/track_pool.h"

#include "games/arcade/frame/object_pool.h"
#include "games/arcade/frame/visibility.h"

namespace ostrel::arcade {

bool leftBehind(const GameObject& marker, const render::SpriteRenderer* art, const GameObject* view, Vec2 forward) {
    if (!view) return false;
    Vec3 m = marker.worldPosition(), v = view->worldPosition();
    // Distance along the track: with forward {1, 0}, a marker at x 3 and a view at x 5 give -2,
    // which is behind.
    float ahead = (m.x - v.x) * forward.x + (m.y - v.y) * forward.y;
    return ahead < 0 && seenByNoCamera(art);
}

bool TrackPool::makeOnce(GameObject* prototype, GameObject* container, int count, const std::string& name) {
    if (!lines.empty() || !prototype) return false;
    lines = clonePool(prototype, container, count, [&name](int i) { return name + std::to_string(i); });
    made += int(lines.size());
    return true;
}

GameObject* TrackPool::at(int index) const {
    return index >= 0 && index < size() ? lines[size_t(index)].get() : nullptr;
}

int TrackPool::indexOf(const GameObject* piece) const {
    if (!piece) return -1;
    for (int i = 0; i < size(); ++i)
        if (lines[size_t(i)].get() == piece) return i;
    return -1;
}

}  // namespace ostrel::arcade
