// Points for answers with a streak bonus: pointBase for each right answer,
// plus a bonus that grows at 3, 5, 8, 10 and 13 right answers in a row. A
// wrong answer ends the streak and scores nothing.
#pragma once
#include <array>
#include <memory>

#include "platform/audio/clip.h"
#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"

namespace ostrel {

class ScoreCombo : public Behaviour<ScoreCombo, "ScoreCombo"> {
public:
    int theScore = 0;
    int pointBase = 3;
    int pointBonus = 0;      // bonus of the last right answer
    int correctInARow = 0;
    Ref<ui::Text> txtScore, txtCombo;  // optional
    bool andHaveSound = false;
    std::array<std::shared_ptr<const audio::Clip>, 2> sounds;  // right, wrong
    void onAnswer(bool right);
    void CallReset();

    // The bonus of the n-th right answer in a row for base p.
    static int bonusFor(int n, int p);

    template <class F>
    void fields(F& f) {
        f.field("theScore", theScore);
        f.field("pointBase", pointBase);
        f.field("pointBonus", pointBonus);
        f.field("correctInARow", correctInARow);
        f.refs(txtScore, txtCombo);
    }

private:
    void showScore();
    void setCombo(const std::string& s);
};

}  // namespace ostrel
