// The ship's catcher and the miss line below it. Each watches its area for
// the notes of the pool: the ship catches a note that enters it and scores
// it by how close to its centre it came; the miss line ends the song when a
// note that was not caught reaches it, and hands caught notes that leave it
// back to the player for the next timing.
#pragma once
#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"

namespace ostrel {

class FTBPlay;
class FTBNote;

class FTBCatcher : public Behaviour<FTBCatcher, "FTBCatcher"> {
public:
    bool imTheShip = true;
    Ref<FTBPlay> pControl;
    std::vector<Ref<GameObject>> cFX;           // one catch effect per style
    std::vector<Ref<ui::Text>> txtQuality;      // quality words in use and free
    std::array<std::string, 3> qText{"perfect", "good", "ok"};
    std::array<Color, 5> qCOLOR;
    float dToGetAway = 100;  // units the word drifts
    float tToShow = 0.8f;    // seconds
    Vec2 areaHalfSize{40, 24};  // the trigger area around the object, units
    float noteRadius = 24;      // what of a note touches the area

    void onEnable() override;
    // Checks which notes are in the area now; calls the enter and exit steps.
    void sense(const std::vector<FTBNote*>& notes);
    void onTriggerEnter(GameObject& other) override;
    void onTriggerExit(GameObject& other) override;
    // 0 "perfect" below 15 units, 1 "good" below 25, 2 "ok" from 25 on.
    static int qualityOf(float distance);

    template <class F>
    void fields(F& f) {
        f.refs(pControl, cFX, txtQuality);
    }

private:
    Task RunShowQuality(int quality, int style);
    std::set<const GameObject*> inside_;
};

}  // namespace ostrel
