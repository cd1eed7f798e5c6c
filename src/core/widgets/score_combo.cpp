/*
 * Updates the streak first, then derives the bonus, label and score from it. A wrong answer clears
 * the streak but leaves the score as it is.
 */
#include "core/widgets/score_combo.h"

#include <cmath>

#include "platform/audio/audio_source.h"

namespace ostrel {

// The steps add up. For p = 3 half is 1, so the bonus is 1 from n = 3, 2 from 5, 5 from 8, 9 from
// 10 and 15 from 13.
int ScoreCombo::bonusFor(int n, int p) {
    int half = int(std::floor(0.5 * p));
    int b = 0;
    if (n >= 3) b = half;
    if (n >= 5) b += half;
    if (n >= 8) b += p;
    if (n >= 10) b += int(std::floor(1.5 * p));
    if (n >= 13) b += 2 * p;
    return b;
}

void ScoreCombo::onAnswer(bool right) {
    if (right) {
        ++correctInARow;
        pointBonus = bonusFor(correctInARow, pointBase);
        if (correctInARow >= 3) setCombo("combo " + std::to_string(correctInARow));
        theScore += pointBase + pointBonus;
        showScore();
    } else {
        correctInARow = 0;
        setCombo("");
    }
    if (andHaveSound) {
        const auto& clip = sounds[right ? 0 : 1];
        if (clip) {
            auto* src = gameObject().get<audio::AudioSource>();
            // Added when a clip is first needed, then reused.
            if (!src) src = gameObject().add<audio::AudioSource>();
            src->playOneShot(clip);
        }
    }
}

void ScoreCombo::CallReset() {
    correctInARow = 0;
    theScore = 0;
    setCombo("");
    showScore();
}

void ScoreCombo::showScore() {
    if (ui::Text* t = txtScore.get()) t->text = "score: " + std::to_string(theScore);
}

void ScoreCombo::setCombo(const std::string& s) {
    if (ui::Text* t = txtCombo.get()) t->text = s;
}

}  // namespace ostrel
