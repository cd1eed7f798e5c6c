/*
 * Runs one song from loading to result. LetsPlayThisSong starts a preload that reads the audio and
 * the timings and ends in PrepareTheSong, which deals the first timings to the note pool; the
 * first drag then calls ItsTimeToStartPlay. From there lateUpdate moves the note group by the
 * music clock and lets the catchers look at the notes, while update watches for the end.
 * countingPool is the next timing to deal, whether the note comes from PrepareTheSong or from
 * ReUseAnOrb. A miss and the end of the time both go through endPlay.
 */
#include "games/music/feel_the_beat/ftb_play.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/ads/ads_network.h"
#include "core/save/my_utils.h"
#include "core/save/randomize_global.h"
#include "games/music/feel_the_beat/ftb_cache.h"
#include "games/music/feel_the_beat/ftb_catcher.h"
#include "games/music/feel_the_beat/ftb_control.h"
#include "games/music/feel_the_beat/ftb_note.h"
#include "games/music/feel_the_beat/ftb_offset.h"
#include "games/music/feel_the_beat/ftb_pad.h"
#include "games/music/feel_the_beat/ftb_timing.h"
#include "platform/fxpool/effect_pool.h"
#include "platform/tween/tweens.h"
#include "platform/utility/notices.h"

namespace ostrel {
namespace {

// A position as "000" writes it: rounded, at least three digits.
std::string threeDigits(float v) {
    // lround has no usable result for NaN or for a value beyond long, so the first reads as 0 and
    // the rest is clamped; 1e9 fits even a 32-bit long.
    long n = std::isfinite(v) ? std::lround(std::clamp(v, -1e9f, 1e9f)) : 0;
    char buf[32];
    // The sign is written apart so that the digits keep their width: -7.6 rounds to -8 and gives
    // "-008".
    std::snprintf(buf, sizeof buf, "%s%03ld", n < 0 ? "-" : "", std::labs(n));
    return buf;
}
}  // namespace

void FTBPlay::start() {
    // FixOrb aims the notes at this height, so it is taken from the ship as placed in the scene.
    if (ship) startY = ship->transform().localPosition.y;
}

// ---- loading ----

void FTBPlay::LetsPlayThisSong(int sid, const std::string& sPath, const std::string& tPath) {
    wePlaying = false;
    thePlayingSongID = sid;
    thePathOfSong = sPath;
    thePathOfTime = tPath;
    theSCORE = 0;
    for (auto* p : {playUI.get(), theGUI.get(), over.get(), playOBJs.get(), tLog.get()})
        if (p) p->setActive(false);
    // A preload or a game over of the song before must not run on into this one.
    stopAllSequences();
    startSequence(RunThePreload());
}

Task FTBPlay::RunThePreload() {
    if (playUI) playUI->setActive(true);
    if (loading) loading->setActive(true);
    // Lets the loading text appear before the file reading below holds up the frame.
    co_await endOfFrame();

    // The audio, then the timings. Either one unreadable: the player is told
    // and both files go, so the song downloads again.
    // Measured first: a file beyond any song is refused unread.
    clip_ = ftb::cachedSongIsWhole(thePathOfSong, thePathOfTime) ? audio::Clip::fromFile(thePathOfSong) : nullptr;
    // A refused file, a failed read and a clip without length all end here.
    if (!clip_ || clip_->length() <= 0) {
        WriteToLog("\nThe song file cannot be read: " + thePathOfSong);
        if (playUI) playUI->setActive(false);
        if (cControl) cControl->SongCannotBePlayed(thePlayingSongID);
        co_return;
    }
    if (audio) audio->setClip(clip_);
    co_await nextFrame();

    auto text = ftb::readCachedFile(thePathOfTime, ftb::kMaxTimingBytes);
    // On failure the timings of the song before are cleared too, so the empty list is the one sign
    // of failure tested below.
    if (text && ftb::readableAsText(*text)) theTimingNode = ftb::parseTimingText(*text);
    else theTimingNode.clear();
    if (theTimingNode.empty()) {
        WriteToLog("\nThe timing file cannot be read: " + thePathOfTime);
        if (playUI) playUI->setActive(false);
        if (cControl) cControl->SongCannotBePlayed(thePlayingSongID);
        co_return;
    }
    WriteToLog("Created timingnod. Length = " + std::to_string(theTimingNode.size()));
    PrepareTheSong();
}

// ---- a new attempt ----

void FTBPlay::PrepareTheSong() {
    countingPool = 0;
    countingStyle = 0;
    auto order = RandomizeGlobal::CreatAnSimpleIntArray(5);
    styleArray = RandomizeGlobal::ShuffleInt(order);
    WriteToLog("\n");
    fxpool::EffectPool::releaseAll();
    if (noteGroup) noteGroup->transform().localPosition = {0, 0, 0};
    clock_.begin(Time::time(), theDelayToStart);
    // Read at each attempt, so a new calibration counts from the next attempt on, replays
    // included.
    offsetMs_ = ftb::storedOffsetMs();

    // Every note of the pool gets the next timing; a pool larger than the
    // song keeps its extra notes hidden.
    for (FTBNote* note : pool()) {
        note->gameObject().setName(noteName);
        if (countingPool < int(theTimingNode.size())) {
            FixOrb(note);
        } else {
            note->gameObject().setActive(false);
        }
        WriteToLog("|" + threeDigits(note->transform().localPosition.y));
    }

    theSCORE = 0;
    if (scoreText) scoreText->text = "0";
    if (countdownTimer) countdownTimer->text = ftb::DisplayTimeInMinuteAndSecond(clip_ ? clip_->length() : 0);
    if (loading) loading->setActive(false);
    for (auto* p : {theGUI.get(), playUI.get(), playOBJs.get(), instruction.get()})
        if (p) p->setActive(true);
    if (ship) ship->transform().localPosition = {0, startY, ship->transform().localPosition.z};
    if (pad) {
        pad->dragAble = true;
        // Arms the pad again: its next drag calls ItsTimeToStartPlay.
        pad->waitingForStart = true;
    }
}

void FTBPlay::FixOrb(FTBNote* note) {
    // The callers make sure that countingPool is below the number of timings. Each note is placed
    // relative to the last one dealt, so the order of the calls matters.
    const float t = theTimingNode[countingPool];
    float x = 0;
    if (countingPool > 0) {
        const float d = t - lastNodeTime;
        // Timings are written to the millisecond; a gap of 0.5 s must count as 0.5.
        if (d + 1e-4f >= dChangeStyle) countingStyle = (countingStyle + 1) % 5;
        // A timing before the last (an unreadable line reads as 0) spreads by
        // the size of its gap, as a later one does.
        const float s = std::abs(d) * variX;
        // Within 20 units of a border the spread goes inward only, so notes do not pile up on the
        // border through the clamp. With lastX = 130 and a gap of 0.2 s, s is 60 and x falls in
        // 70..130.
        float lo = lastX - s, hi = lastX + s;
        if (mRight - lastX <= 20)
            hi = lastX;
        else if (lastX - mLeft <= 20)
            lo = lastX;
        x = std::clamp(Random::range(lo, hi), mLeft, mRight);
    }
    // The stored offset moves the moment the note reaches the ship, and so
    // the moment it is judged, to when the player hears it.
    const float y = startY + moveSpeed * (t + theDelayToStart + offsetMs_ / 1000.f);
    // The position is local to the group, which lateUpdate lowers by moveSpeed * (music +
    // theDelayToStart). With startY = -180, t = 2 and no offset, y is 204; at music = 2 the group
    // is at -384, so the note is at -180.
    note->transform().localPosition = {x, y, 0};
    note->ChangeMyStyle(styleArray.empty() ? 0 : styleArray[countingStyle]);
    note->gameObject().setActive(true);
    lastX = x;
    lastNodeTime = t;
    ++countingPool;
}

// ---- playing ----

void FTBPlay::ItsTimeToStartPlay() {
    // A second start during play would run the music sequence twice.
    if (wePlaying || !clip_) return;
    // Begun again here, as any length of time may have passed since PrepareTheSong while the
    // player read the hint.
    clock_.begin(Time::time(), theDelayToStart);
    musicSeq_ = startSequence(RunTheMusic());
    if (instruction) instruction->setActive(false);
    // The delay, the whole clip and one second more: a clip of 60 s ends 61.4 s after the first
    // drag.
    endTime = Time::time() + clip_->length() + theDelayToStart + 1.0;
    WriteToLog("\n _EndTime = " + std::to_string(endTime));
    wePlaying = true;
    WriteToLog("\n wePlaying = true");
}

Task FTBPlay::RunTheMusic() {
    co_await wait(theDelayToStart);
    if (!wePlaying || !audio) co_return;
    audio->play();
    clock_.audioStarted();
}

void FTBPlay::update() {
    if (!wePlaying) return;
    const double now = Time::time();
    if (now < endTime) {
        if (countdownTimer) countdownTimer->text = ftb::DisplayTimeInMinuteAndSecond(endTime - now);
    } else {
        endPlay();
    }
}

void FTBPlay::lateUpdate() {
    if (!wePlaying || Time::time() >= endTime) return;
    const double music = clock_.advance(Time::time(), Time::deltaTime(), audio.get());
    if (noteGroup) {
        auto& p = noteGroup->transform().localPosition;
        p = {0, static_cast<float>(-moveSpeed * (music + theDelayToStart)), p.z};
    }
    auto notes = pool();
    if (shipCatcher) shipCatcher->sense(notes);
    // The flag is read again, so a ship pass that ends play is not followed by a miss pass.
    if (wePlaying && missCatcher) missCatcher->sense(notes);
}

void FTBPlay::ASuccesCatch(int tapQuality) {
    // Quality 0 is the best and gives 10 points, 2 gives 3; other values are clamped into the
    // table.
    theSCORE += pointByQuality[std::clamp(tapQuality, 0, 2)];
    if (scoreText) scoreText->text = std::to_string(theSCORE);
}

void FTBPlay::AMissCatch() {
    // endPlay clears the flag, so a second miss in the same pass cannot end the song twice.
    if (!wePlaying) return;
    if (camera) tween::shakeCamera(camera.get(), 0.4f, 3, 10, 90, true);
    utility::vibrate();
    endPlay();
}

void FTBPlay::ReUseAnOrb(FTBNote* thatOrb) {
    if (!wePlaying || !thatOrb) return;
    thatOrb->gameObject().setActive(false);
    // With no timings left the note just stays hidden.
    if (countingPool < int(theTimingNode.size())) FixOrb(thatOrb);
}

void FTBPlay::endPlay() {
    // Cleared at once, so scrolling and catching stop now and not after the second that
    // MakeGameOver waits.
    wePlaying = false;
    // The music must not start after the song is over.
    stopSequence(musicSeq_);
    startSequence(MakeGameOver());
}

Task FTBPlay::MakeGameOver() {
    if (theGUI) theGUI->setActive(false);
    if (pad) pad->dragAble = false;
    if (audio) audio->stop();
    // The notes' and words' tweens; the camera keeps its shake.
    for (FTBNote* n : pool()) {
        for (auto& ch : n->gameObject().children()) tween::kill(ch.get());
        tween::kill(&n->gameObject());
    }
    co_await wait(1.0f);
    if (playOBJs) playOBJs->setActive(false);
    if (over) over->setActive(true);
    if (auto* ads = AdsNetwork::find()) ads->callShowAd(0);
    showResult();
}

void FTBPlay::showResult() {
    const std::string key = bestKey(thePlayingSongID);
    auto save = [&] {
        if (cScore) cScore->text = "BEST SCORE: " + std::to_string(theSCORE);
        // Blanked because the line above already shows this score as the best.
        if (bScore) bScore->text = "";
        MyUtils::updateSaveInt(key, theSCORE);
    };
    // A score of 0 is not stored, so it can show an earlier best but does not create one.
    if (theSCORE <= 0) {
        if (cScore) cScore->text = "NO SCORE";
        if (bScore) bScore->text = MyUtils::getSaveBool(key) ? "BEST SCORE: " + std::to_string(MyUtils::getSaveInt(key, 0)) : "";
        return;
    }
    if (MyUtils::getSaveBool(key)) {
        const int best = MyUtils::getSaveInt(key, 0);
        if (bScore) bScore->text = "BEST SCORE: " + std::to_string(best);
        // An equal score is no new best and leaves the store alone.
        if (theSCORE > best)
            save();
        else if (cScore)
            cScore->text = "SCORE: " + std::to_string(theSCORE);
    } else {
        save();
    }
}

// ---- buttons ----

void FTBPlay::ClickQuit() {
    wePlaying = false;
    // Also ends a preload or a game over that is still waiting, which would bring its panels back
    // over the list.
    stopAllSequences();
    if (audio) audio->stop();
    for (auto* p : {playUI.get(), theGUI.get(), over.get(), playOBJs.get(), tLog.get()})
        if (p) p->setActive(false);
    if (cControl) cControl->ShowTheList();
}

void FTBPlay::ClickReplayGame() {
    stopAllSequences();
    for (auto* p : {over.get(), tLog.get()})
        if (p) p->setActive(false);
    // The clip and the timings are still loaded, so only the notes are dealt again.
    PrepareTheSong();
}

void FTBPlay::ClickCallShowLog() {
    ++logPresses_;
    // The count is not reset: the fifth press opens the log, and so does each one after it.
    if (logPresses_ >= 5 && tLog) {
        showLogTail();
        tLog->setActive(true);
    }
}

void FTBPlay::ClickCloseLog() {
    if (tLog) tLog->setActive(false);
}

void FTBPlay::WriteToLog(const std::string& str) {
    log_ += str;
    if (tLog && tLog->activeSelf()) showLogTail();
}

void FTBPlay::showLogTail() {
    // The panel shows the latest notes; the whole log stays in memory.
    constexpr size_t kShown = 2400;
    if (logLabel) logLabel->text = log_.size() > kShown ? "..." + log_.substr(log_.size() - kShown) : log_;
}

std::vector<FTBNote*> FTBPlay::pool() const {
    std::vector<FTBNote*> out;
    for (auto& n : notePool)
        if (n) out.push_back(n.get());
    return out;
}

}  // namespace ostrel
