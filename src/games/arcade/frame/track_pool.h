// An endless track of pooled pieces (a wire of segments, a road of tiles)
// rebuilt ahead of the view: the pieces are made once, laid out one after
// another from a fixed start, and a piece the view has left behind moves to
// the head of the track, placed after the piece that was the head.
//
//   Spawner set-up:  track.makeOnce(template, container, 30, "Line") on the
//                    first set-up ("Line0", "Line1", ...); track.restart();
//                    then the game's moreLine(piece i, i - 1) for each piece.
//   Each piece:      while it may be recycled, if arcade::leftBehind(...)
//                    the spawner's reuseMe(piece) calls
//                    track.moveToHead(piece, [&](GameObject* p, int last) { moreLine(p, last); }).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel::arcade {

// True when `marker` lies behind the view's centre along `forward` (the way
// the track runs: {1, 0} to the right, {0, 1} upward) and `art` is seen by
// no camera: the piece is gone for good and may be placed again.
bool leftBehind(const GameObject& marker, const render::SpriteRenderer* art, const GameObject* view, Vec2 forward);

struct TrackPool {
    std::vector<Ref<GameObject>> lines;  // track order, oldest first
    int32_t lineCount = 0;               // pieces placed since the last restart
    int32_t made = 0;                    // pieces created in this scene (once, on the first set-up)

    // `count` clones of `prototype` under `container`, named name + index,
    // on the first call only; true when it made them (the caller wires them).
    bool makeOnce(GameObject* prototype, GameObject* container, int count, const std::string& name);
    void restart() { lineCount = 0; }

    int size() const { return int(lines.size()); }
    GameObject* at(int index) const;
    GameObject* head() const { return lines.empty() ? nullptr : lines.back().get(); }
    int indexOf(const GameObject* piece) const;

    // Takes `piece` out of the track, has `place(piece, index of the last
    // remaining piece)` put it after the head, and appends it. The head
    // itself and pieces not in the track stay where they are (false).
    template <class Place>
    bool moveToHead(GameObject* piece, Place&& place) {
        int i = indexOf(piece);
        if (i < 0 || i == size() - 1) return false;
        Ref<GameObject> keep = lines[size_t(i)];
        lines.erase(lines.begin() + i);
        place(piece, size() - 1);
        lines.push_back(keep);
        return true;
    }

    template <class F>
    void fields(F& f) {
        f.refs(lines);
    }
};

}  // namespace ostrel::arcade
