/*
 * Runs three tapping stages that share one pattern: MakeAQuestion draws a round and writes the
 * question, and the tap handlers then judge the player through the DPLGame's WhenSuccess and
 * WhenFail. In the first two, Ask takes the drawn values as arguments, so a chosen round can be
 * set up without chance. The show-up stage depends on a delayed call, which has to be cancelled
 * when a round ends or a new one starts.
 */
#include "games/music/double_play/dpl_tap_stages.h"

#include "core/save/randomize_global.h"
#include "games/music/double_play/dpl_text.h"

namespace ostrel::DoublePlay {

// The upper bound is not drawn, so the player is asked for 8 to 13 taps.
void DPLSCountTap::MakeAQuestion() { Ask(Random::range(8, 14), Random::range(0, int(libOfName.size()))); }

void DPLSCountTap::Ask(int n, int m) {
    required = n;
    count = 0;
    member = m;
    if (photo && m < int(mAvatar.size())) photo->sprite = mAvatar[m];
    if (m < int(libOfName.size())) composeText(question.get(), tapTerm, libOfName[m], " ", n, " ", timesTerm);
    if (pulse) pulse->setActive(false);
}

void DPLSCountTap::TapIDol() {
    ++count;
    // The ring blinks with each tap so a tap is seen, without a count shown.
    if (pulse) pulse->setActive(!pulse->activeSelf());
}

// Only an exact count wins: with 11 asked, a twelfth tap cannot be taken back and Submit fails.
void DPLSCountTap::ClickSubmit() {
    if (DPLGame* g = myManager.get()) count == required ? g->WhenSuccess() : g->WhenFail();
}

void DPLSNumOrder::MakeAQuestion() { Ask(Random::range(0, 2) == 0); }

void DPLSNumOrder::Ask(bool up) {
    int n = count();
    if (int(order.size()) != n) order = RandomizeGlobal::CreatAnSimpleIntArray(n);  // the first start only
    RandomizeGlobal::ShuffleInt(order);
    ascending = up;
    composeText(question.get(), ascending ? ascendingTerm : descendingTerm);
    // With order {2, 0, 1}, ascending writes 1 on button 2, 2 on button 0 and 3 on button 1;
    // descending writes 3, 2 and 1 on them. Either way the right taps follow `order` from its
    // start.
    for (int k = 0; k < n; ++k) showNumber(numTexts[order[k]].get(), ascending ? k + 1 : n - k);
    // Right taps in the last round hid their buttons.
    for (auto& b : numButtons)
        if (b) b->setActive(true);
    tapCount = 0;
}

void DPLSNumOrder::UserTapANumber(int nid) {
    DPLGame* g = myManager.get();
    if (!g || !g->running()) return;
    if (nid != nextButton()) {
        g->WhenFail();
        return;
    }
    if (numButtons[nid]) numButtons[nid]->setActive(false);
    if (++tapCount == count()) g->WhenSuccess();
}

void DPLSShowUp::MakeAQuestion() {
    // A reveal left from an earlier round would show the photo too soon.
    cancelInvokes();
    if (photoObject) photoObject->setActive(false);
    member = Random::range(0, int(libOfName.size()));
    if (member < int(libOfName.size())) composeText(question.get(), askStart, libOfName[member], askEnd);
    if (photo && member < int(mAvatar.size())) photo->sprite = mAvatar[member];
    float duration = myManager ? myManager->myDuration : 0;
    // In a stage of 10 seconds the photo shows after 5 to 7.5, which leaves at least a quarter of
    // the time for the tap.
    revealAt = Random::range(0.5f, 0.75f) * duration;
    invoke([this] { ShowHimUp(); }, revealAt);
}

void DPLSShowUp::ShowHimUp() {
    if (photoObject) photoObject->setActive(true);
}

void DPLSShowUp::StopPlay() {
    cancelInvokes();
    if (photoObject) photoObject->setActive(false);
}

}  // namespace ostrel::DoublePlay
