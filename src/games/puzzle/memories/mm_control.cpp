/*
 * Runs a photo quiz as a chain of tasks: load and show the photo, wait for the timer's message,
 * ask shuffled questions, then fail the stage or store it as solved and go on. PlayAStage,
 * onTimeUp and UserAnswer each hand the next task to flow.fetch. The flags looking and canAnswer
 * decide which events count, so a late or repeated message or tap has no effect. The current
 * stage, stArray and qCount together select the table row, and must be set before a question
 * shows.
 */
#include "games/puzzle/memories/mm_control.h"

#include "core/save/my_utils.h"
#include "core/save/randomize_global.h"
#include "core/widgets/timer_control.h"
#include "games/puzzle/frame/adverts.h"
#include "games/puzzle/frame/photo_fetch.h"
#include "platform/ads/ads.h"
#include "platform/engine/log.h"
#include "platform/services/services.h"

namespace ostrel {

using puzzle::LevelState;

namespace {
const puzzle::ErrorDialogText kConnectionError{
    "Connection Error", "Fail to load photo. Please make sure you have internet connection.", "Try again", "Quit"};
}  // namespace

void MMControl::awake() {
    onMessage(TimerControl::kTimeUpMessage, [this](const MessageArg&) { onTimeUp(); });
}

// Scene start: one empty photo slot a stage; past the last stage the
// no-more-level panel lies over the pre-game panel, which shows in every
// case.
void MMControl::start() {
    // This game's own panels join the flow's list; a reference the scene left unset is skipped.
    for (GameObject* p : {fail.get(), ctnCounter.get(), ctnQuestion.get()})
        if (p) flow.morePanels.push_back(p);
    flow.open(MyUtils::prKeyMemory, stageCount());
    qPhoto.assign(size_t(stageCount()), nullptr);
    flow.checkStage(false);
    flow.showPanel(flow.pregame.get());
}

void MMControl::PlayAStage() {
    // A negative stored value is lifted to 0, since the stage is used as an index below.
    const int stage = std::max(0, flow.progress.read());
    // Every stage solved: there is no stage to start.
    if (stage >= stageCount()) {
        flow.checkStage(false);
        return;
    }
    flow.currentStage = stage;
    flow.hidePanels();
    if (stCounter) stCounter->text = "stage: " + std::to_string(puzzle::levelLabel(stage));
    flow.showPanel(playUI.get());
    flow.showPanel(ctnPhoto.get());
    // Hidden until the new photo is ready, or the previous stage's picture would show during the
    // download.
    if (ui::Image* p = photo.get()) p->gameObject().setActive(false);
    flow.state = LevelState::Loading;
    // With both flags down, taps and time-up messages are ignored until the photo or a question is
    // up.
    canAnswer = false;
    looking = false;
    flow.fetch(*this, loadAndLook(stage));
}

Task MMControl::loadAndLook(int stage) {
    // start() must have sized qPhoto. A null slot means not downloaded yet; a filled one skips the
    // request and the loading sign.
    if (!qPhoto[size_t(stage)]) {
        flow.showLoading(true);
        auto got = std::make_shared<puzzle::PhotoFetch>();
        co_await puzzle::fetchWebPhoto(services::webPhoto(lib.allLinks[size_t(stage)]), got);
        if (!got->texture) {
            log::warn("Memories: " + got->why);
            flow.downloadFailed(*this, kConnectionError, &MMControl::ErrorWhenDownload);
            co_return;
        }
        qPhoto[size_t(stage)] = got->texture;
    }
    // The 15 seconds are the player's: none of them pass under an advert.
    co_await until([] { return !ads::showing(); });
    if (ui::Image* p = photo.get()) {
        puzzle::showPhoto(p, qPhoto[size_t(stage)]);
        p->gameObject().setActive(true);
    }
    play(0);
    flow.showLoading(false);
    flow.showPanel(ctnCounter.get());
    // Raised before the countdown starts, because onTimeUp drops the message while this is false.
    looking = true;
    flow.levelReady();
    if (TimerControl* t = theTimer.get()) t->StartCountDown(kLookSeconds);
}

void MMControl::onTimeUp() {
    // One look gives one round of questions: a second message finds the flag down and can't start
    // ask() again.
    if (!looking) return;
    looking = false;
    if (TimerControl* t = theTimer.get()) t->counting = false;
    if (ui::Image* p = photo.get()) p->gameObject().setActive(false);
    for (GameObject* o : {ctnCounter.get(), ctnPhoto.get()})
        if (o) o->setActive(false);
    flow.fetch(*this, ask());
}

Task MMControl::ask() {
    co_await wait(kQuestionDelay);
    qCount = 0;
    stArray = RandomizeGlobal::CreatAnSimpleIntArray(mm::kQuestionsPerStage);
    RandomizeGlobal::ShuffleInt(stArray);
    showQuestion();
}

int MMControl::currentRow() const {
    // No question is current before the first ask(), when stArray is empty, or once qCount has run
    // past its end.
    if (qCount < 0 || qCount >= int(stArray.size())) return -1;
    // The questions of a stage lie together in the table: stage 2 with a shuffled entry of 1 gives
    // row 2 * kQuestionsPerStage + 1.
    return mm::kQuestionsPerStage * flow.currentStage + stArray[size_t(qCount)];
}

void MMControl::showQuestion() {
    const int row = currentRow();
    if (row < 0 || row >= int(lib.allQuestions.size())) return;
    if (questionText) questionText->text = lib.allQuestions[size_t(row)];
    for (int k = 0; k < int(answerTexts.size()) && k < 4; ++k) {
        if (ui::Text* t = answerTexts[size_t(k)].get()) t->text = lib.answer(row, k);
        // The last answer left its button tinted right or wrong, so each goes back to neutral.
        if (ui::Image* b = answerBacks[size_t(k)].get(); b && !bColor.empty()) b->color = bColor[0];
    }
    flow.showPanel(ctnQuestion.get());
    canAnswer = true;
}

void MMControl::UserAnswer(int pk) {
    if (!canAnswer || pk < 0 || pk > 3) return;
    // Lowered before the task starts, so a quick second tap isn't counted; showQuestion raises it
    // again.
    canAnswer = false;
    flow.fetch(*this, answer(pk));
}

Task MMControl::answer(int pk) {
    // Read before qCount moves on, as currentRow() depends on it.
    const int row = currentRow();
    // A row of -1 counts as a wrong answer and is kept from indexing the table.
    const bool right = row >= 0 && lib.allCorrect[size_t(row)] == pk;
    ui::Image* back = pk < int(answerBacks.size()) ? answerBacks[size_t(pk)].get() : nullptr;
    play(right ? 1 : 2);
    if (back && bColor.size() > 2) back->color = bColor[right ? 1 : 2];
    if (right) ++qCount;
    co_await wait(kAnswerPause);
    if (!right) {
        // The play area goes only after the first pause, which leaves the wrong colour in sight
        // for a moment.
        if (GameObject* p = playUI.get()) p->setActive(false);
        co_await wait(kAnswerPause);
        flow.state = LevelState::Hidden;
        flow.showPanel(fail.get());
        puzzle::advertWhenReady();
        co_return;
    }
    if (GameObject* q = ctnQuestion.get()) q->setActive(false);
    co_await wait(kAnswerPause);
    // After one or two right answers the next shuffled entry is shown; the third solves the stage.
    // A wrong answer has already returned above, so the count is an unbroken run.
    if (qCount < kRightToSolve) {
        showQuestion();
        co_return;
    }
    // Solved: stored at once; the advert comes before the next stage's look.
    flow.state = LevelState::Solved;
    flow.progress.solved(flow.currentStage);
    puzzle::advertWhenReady();
    // With 5 stages and stage 4 just solved, 4 + 1 reaches the count, so the end panel is checked
    // for instead of starting a stage.
    if (flow.progress.isBeyond(flow.currentStage + 1)) {
        flow.checkStage(false);
        co_return;
    }
    // PlayAStage reads the stored progress again, which is how it picks up the stage after the one
    // just solved.
    PlayAStage();
}

void MMControl::ProgressToReset() { flow.offerReset(*this, &MMControl::ConfirmReplay); }

void MMControl::ConfirmReplay(int buttonIndex) { flow.resetIfYes(buttonIndex); }

void MMControl::ErrorWhenDownload(int buttonIndex) {
    // The failed stage's slot is still null, so loading it again repeats the download.
    if (flow.retryAfterError(buttonIndex)) flow.fetch(*this, loadAndLook(flow.currentStage));
}

void MMControl::play(int clip) {
    audio::AudioSource* s = sound.get();
    // A missing source or clip means silence; the quiz goes on without the sound.
    if (!s || clip < 0 || clip >= int(clips.size()) || !clips[size_t(clip)]) return;
    s->playOneShot(clips[size_t(clip)]);
}

}  // namespace ostrel
