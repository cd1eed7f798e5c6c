/*
 * Runs Hearty from reset to game over. The slot lists are sized once, then ResetTheGame launches
 * MakeANewQuestion, a coroutine that marks random slots in chosenHeart, shows them on the sample
 * picture and opens the taps. A tap on the play picture arrives in AHeartClicked, which checks it
 * against chosenHeart, starts the clock at the first right one and launches the next question once
 * the last heart is found. The timer's message ends the game. acceptingTaps links the two sides:
 * it is false from a solved question until the next is drawn.
 */
#include "games/arcade/hearty/heart_control.h"

#include <numeric>

#include "core/save/my_utils.h"
#include "core/save/randomize_global.h"
#include "games/arcade/frame/panels.h"
#include "games/arcade/hearty/heart_mem.h"
#include "platform/tween/shake.h"

namespace ostrel {

const char* nameOf(HeartState s) {
    switch (s) {
        case HeartState::Loading: return "Loading";
        case HeartState::ReadyToPlay: return "ReadyToPlay";
        case HeartState::Playing: return "Playing";
        case HeartState::Over: return "Over";
    }
    return "?";
}

namespace {

// Hearts, tilt and base turning speed of a question, by questions asked.
struct Tier {
    int heartsFrom, heartsTo;  // an integer draw over [from, to)
    float tilt;                // drawn over [-tilt, tilt]
    float speed;
};
// With roundCount 0 the draw over [1, 2) gives one heart, untilted; at 5 and 6, [1, 4) gives one
// to three; from 7 on, [2, 3) gives two, tilted up to 85 degrees either way.
Tier tierOf(int roundCount) {
    if (roundCount <= 0) return {1, 2, 0, 3};
    if (roundCount <= 2) return {2, 3, 15, 3};
    if (roundCount <= 4) return {2, 4, 45, 4};
    if (roundCount <= 6) return {1, 4, 65, 5};
    return {2, 3, 85, 6};
}

constexpr float kShakeSeconds = 0.2f, kShakeStrength = 30;
constexpr float kWrongTapPenalty = 1;

}  // namespace

void HeartControl::awake() {
    onMessage(TimerControl::kTimeUpMessage, [this](const MessageArg&) { onTimeUp(); });
}

void HeartControl::start() {
    session.state = HeartState::Loading;
    // The play picture sets the number of slots. Later questions refill these lists without
    // resizing them, and with no play picture every tap index is refused.
    size_t slots = playHeart ? playHeart->myHearts.size() : 0;
    chosenHeart.assign(slots, false);
    foundHeart.assign(slots, false);
    slotOrder_.resize(slots);
    ResetTheGame();
}

void HeartControl::ResetTheGame() {
    session.replay(*this);
    // A question still in its delay from the previous game would otherwise be drawn as well as the
    // new one.
    stopSequence(question_);
    if (HeartMem* s = sampleHeart.get()) {
        s->transform().localRotation = 0;
        s->calledRotate = false;
    }
    acceptingTaps = false;
    question_ = startSequence(MakeANewQuestion());
    session.score = 0;
    showScore();
    roundCount = 0;
    arcade::showPanel(session.pregame.get());
    arcade::hidePanels({countdownTxt.get()});
    arcade::showPanel(session.playLayout.get());
    arcade::hidePanels({session.endPanel.get()});
    session.state = HeartState::ReadyToPlay;
}

Task HeartControl::MakeANewQuestion() {
    // The solved picture keeps its hearts for this delay. The wait also puts the draw after
    // ResetTheGame has set roundCount back to 0.
    co_await wait(kQuestionDelay);
    // The game may have ended during the wait. Returning here leaves acceptingTaps false.
    if (session.over() || mbIMG.empty()) co_return;
    HeartMem* sample = sampleHeart.get();
    HeartMem* play = playHeart.get();
    if (play) play->AllHeartHided();
    totalClickedHeart = 0;
    if (sample) sample->calledRotate = false;
    auto picture = mbIMG[size_t(Random::range(0, int(mbIMG.size())))];
    std::fill(chosenHeart.begin(), chosenHeart.end(), false);
    std::fill(foundHeart.begin(), foundHeart.end(), false);
    std::iota(slotOrder_.begin(), slotOrder_.end(), 0);
    RandomizeGlobal::ShuffleInt(slotOrder_);
    const Tier tier = tierOf(roundCount);
    int hearts = Random::range(tier.heartsFrom, tier.heartsTo);
    float tilt = tier.tilt > 0 ? Random::range(-tier.tilt, tier.tilt) : 0.f;
    hearts = std::min(hearts, int(slotOrder_.size()));
    // slotOrder_ is a shuffled permutation, so its first entries are distinct: an order of 4, 0,
    // 7... with two hearts marks slots 4 and 0.
    for (int i = 0; i < hearts; ++i) chosenHeart[size_t(slotOrder_[size_t(i)])] = true;
    // Every heart drawn must be found before the question counts.
    totalShownHearts = hearts;
    if (play && play->iMem) play->iMem->sprite = picture;
    if (sample) {
        sample->ChangeMe(picture, chosenHeart);
        sample->CallForAnge(tilt, tier.speed);
    }
    // Counted after the tier is chosen, so the first question uses tier 0 and the second and third
    // use roundCount 1 and 2.
    roundCount += 1;
    acceptingTaps = hearts > 0;
}

void HeartControl::AHeartClicked(int32_t hid) {
    if (!session.ready() && !session.playing()) return;
    // Between a solved question and the next one taps wait.
    if (!acceptingTaps || hid < 0 || size_t(hid) >= chosenHeart.size()) return;
    // Before play begins a wrong tap costs nothing but the sound, as the clock is not running yet.
    if (!chosenHeart[size_t(hid)]) {
        if (sound && soundFX[1]) sound->playOneShot(soundFX[1]);
        if (session.playing()) {
            if (GameObject* pill = countdownTxt.get())
                tween::shakePosition(pill, kShakeSeconds, kShakeStrength, 10, 90, true);
            if (TimerControl* t = theTimer.get()) t->penaltyTime(kWrongTapPenalty);
        }
        return;
    }
    // A heart already found is not found again.
    if (foundHeart[size_t(hid)]) return;
    foundHeart[size_t(hid)] = true;
    if (sound && soundFX[0]) sound->playOneShot(soundFX[0]);
    if (HeartMem* play = playHeart.get())
        if (GameObject* h = play->myHearts[size_t(hid)].get()) h->setActive(true);
    totalClickedHeart += 1;
    // This must come before the solved check below: the first question has a single heart, so one
    // tap both starts play and solves it.
    if (session.ready()) {
        arcade::hidePanels({session.pregame.get()});
        arcade::showPanel(countdownTxt.get());
        if (TimerControl* t = theTimer.get()) t->StartCountDown(kGameDuration);
        session.state = HeartState::Playing;
    }
    if (session.playing() && totalClickedHeart >= totalShownHearts) {
        session.score += 1;
        showScore();
        // Closed until the next question is up, or a wrong tap during the delay would still cost
        // time.
        acceptingTaps = false;
        question_ = startSequence(MakeANewQuestion());
    }
}

void HeartControl::onTimeUp() { makeGameOver(); }

void HeartControl::makeGameOver() {
    session.end(*this, arcade::Ending(kGameOverDelay).withFeedback([this] {
        acceptingTaps = false;
        arcade::hidePanels({session.playLayout.get()});
    }));
}

void HeartControl::ClickQuit() { MyUtils::toHome(); }

void HeartControl::showScore() {
    if (ui::Text* t = scoreTxt.get()) t->text = std::to_string(session.score);
}

// Lists the marked indices with single spaces between them: true, false, true gives "0 2".
std::string HeartControl::slotsText(const std::vector<bool>& slots) {
    std::string s;
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i]) s += (s.empty() ? "" : " ") + std::to_string(i);
    return s;
}

}  // namespace ostrel
