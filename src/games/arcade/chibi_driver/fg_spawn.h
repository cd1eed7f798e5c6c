// The road of Chibi Driver: twenty-five pieces made once and laid from a
// funnel that narrows from five units to one, then turns and straights in
// turn, the column moving sideways by one unit less than each turn's width
// and staying within x = -2 to 2. A piece the view has left behind becomes
// the road's new head.
#pragma once
#include <cstdint>

#include "games/arcade/chibi_driver/fg_line.h"
#include "games/arcade/frame/track_pool.h"
#include "platform/engine/engine.h"

namespace ostrel {

class FG_Control;

class FG_Spawn : public Behaviour<FG_Spawn, "FG_Spawn"> {
public:
    Ref<FG_Control> fControl;   // scene-set
    Ref<GameObject> prfPath;    // "_PRFPath", the road piece template (scene-set)
    Ref<GameObject> container;  // "_Container", parent of the pieces (scene-set)
    int32_t amount = 25;
    arcade::TrackPool track;    // the pieces in road order ("_Lines") and lineCount
    bool straightLine = false;  // the next piece after the funnel is a straight

    void letSetUp(bool first);
    void firstTap();
    void moreLine(GameObject* lta, int32_t last);
    void makeTheTurn(GameObject* tgo, int32_t theLast);
    void makeTheStraight(GameObject* tgo, int32_t theLast);
    void reuseMe(GameObject* tgo);

    // How far along the move `d` from `p` a circle of radius `r` gets
    // before it touches a border: the whole move when it touches none.
    Vec2 sweep(Vec2 p, Vec2 d, float r) const;
    GameObject* view() const;

    template <class F>
    void fields(F& f) {
        f.field("lineCount", track.lineCount);
        f.field("amount", amount);
        f.field("straightLine", straightLine);
        f.field("piecesMade", track.made);
        f.refs(fControl, prfPath, container);
        track.fields(f);
    }

private:
    FG_Line* lineAt(int32_t index) const;
};

}  // namespace ostrel
