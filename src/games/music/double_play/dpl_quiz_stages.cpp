/*
 * Draws a question, spreads its answers over the positions and reports a tap to the stage's
 * DPLGame as won or lost. MakeAQuestion must run before an answer is judged, since it stores the
 * right position, colour or member that the tap is compared with.
 */
#include "games/music/double_play/dpl_quiz_stages.h"

#include "core/save/randomize_global.h"
#include "games/music/double_play/dpl_text.h"

namespace ostrel::DoublePlay {

namespace {
void answered(const Ref<DPLGame>& manager, bool right) {
    // Later taps need no guard here, because DPLGame ignores results once the stage has ended.
    if (DPLGame* g = manager.get()) right ? g->WhenSuccess() : g->WhenFail();
}
}  // namespace

void DPLSMath::MakeAQuestion() { Ask(Random::range(20, 50), Random::range(20, 50), Random::range(0, kAnswers)); }

void DPLSMath::Ask(int first, int second, int right) {
    a = first;
    b = second;
    rightPos = right;
    composeText(question.get(), a, " + ", b, " = ?");
    // For 23 + 31 with the right answer at position 1, the row shows 44, 54, 64; at position 0 it
    // shows 54, 64, 74.
    for (int i = 0; i < kAnswers; ++i) showNumber(answerTexts[i].get(), answerShown(i));
}

void DPLSMath::UserAnswer(int pid) { answered(myManager, pid == rightPos); }

void DPLSBirth::MakeAQuestion() {
    member = Random::range(0, int(bYears.size()));
    if (photo && member < int(mAvatar.size())) photo->sprite = mAvatar[member];
    if (nameText && member < int(libOfName.size())) composeText(nameText.get(), libOfName[member], askEnd);
    rightPos = Random::range(0, kAnswers);
    // A year of 2000 at position 2 gives 1998, 1999, 2000.
    for (int i = 0; i < kAnswers; ++i) showNumber(answerTexts[i].get(), bYears[member] + (i - rightPos));
}

void DPLSBirth::UserAnswer(int pid) { answered(myManager, pid == rightPos); }

void DPLSColor::MakeAQuestion() {
    askedColor = Random::range(0, kCount);
    RandomizeGlobal::ShuffleInt(shapeOrder);
    int askedShape = 0;
    for (int i = 0; i < kCount; ++i) {
        if (shapes[i]) shapes[i]->color = oColors[shapeOrder[i]];
        // shapeOrder maps a shape to its colour: with {2, 0, 1} and colour 0 asked, the question
        // names shape 1. Shuffling keeps each colour once, so a match exists.
        if (shapeOrder[i] == askedColor) askedShape = i;
    }
    composeText(question.get(), askStart, shapeNames[askedShape], askEnd);
    answerOrder = shapeOrder;
    RandomizeGlobal::ShuffleInt(answerOrder);
    for (int i = 0; i < kCount; ++i)
        if (aBacks[i]) aBacks[i]->color = oColors[answerOrder[i]];
}

int DPLSColor::rightSwatch() const {
    for (int i = 0; i < int(answerOrder.size()); ++i)
        if (answerOrder[i] == askedColor) return i;
    return -1;
}

void DPLSColor::UserAnswer(int aid) {
    answered(myManager, aid >= 0 && aid < int(answerOrder.size()) && answerOrder[aid] == askedColor);
}

void DPLSMember::MakeAQuestion() {
    member = Random::range(0, int(libOfName.size()));
    if (member < int(libOfName.size())) composeText(question.get(), askStart, libOfName[member]);
}

void DPLSMember::TapAnAnswer(int aid) { answered(myManager, aid == member); }

}  // namespace ostrel::DoublePlay
