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
    long n = std::isfinite(v) ? std::lround(std::clamp(v, -1e9f, 1e9f)) : 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%03ld", n < 0 ? "-" : "", std::labs(n));
    return buf;
}
}  // namespace

void FTBPlay::start() {
    if (_Ship) _StartY = _Ship->transform().localPosition.y;
}

// ---- loading ----

void FTBPlay::LetsPlayThisSong(int sid, const std::string& sPath, const std::string& tPath) {
    wePlaying = false;
    thePlayingSongID = sid;
    thePathOfSong = sPath;
    thePathOfTime = tPath;
    theSCORE = 0;
    for (auto* p : {_PlayUI.get(), _TheGUI.get(), _Over.get(), _PlayOBJs.get(), _TLog.get()})
        if (p) p->setActive(false);
    stopAllSequences();
    startSequence(RunThePreload());
}

Task FTBPlay::RunThePreload() {
    if (_PlayUI) _PlayUI->setActive(true);
    if (_Loading) _Loading->setActive(true);
    co_await endOfFrame();

    // The audio, then the timings. Either one unreadable: the player is told
    // and both files go, so the song downloads again.
    // Measured first: a file beyond any song is refused unread.
    clip_ = ftb::cachedSongIsWhole(thePathOfSong, thePathOfTime) ? audio::Clip::fromFile(thePathOfSong) : nullptr;
    if (!clip_ || clip_->length() <= 0) {
        WriteToLog("\nThe song file cannot be read: " + thePathOfSong);
        if (_PlayUI) _PlayUI->setActive(false);
        if (cControl) cControl->SongCannotBePlayed(thePlayingSongID);
        co_return;
    }
    if (_Audio) _Audio->setClip(clip_);
    co_await nextFrame();

    auto text = ftb::readCachedFile(thePathOfTime, ftb::kMaxTimingBytes);
    if (text && ftb::readableAsText(*text)) theTimingNode = ftb::parseTimingText(*text);
    else theTimingNode.clear();
    if (theTimingNode.empty()) {
        WriteToLog("\nThe timing file cannot be read: " + thePathOfTime);
        if (_PlayUI) _PlayUI->setActive(false);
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
    _StyleArray = RandomizeGlobal::ShuffleInt(order);
    WriteToLog("\n");
    fxpool::EffectPool::releaseAll();
    if (_NoteGroup) _NoteGroup->transform().localPosition = {0, 0, 0};
    clock_.begin(Time::time(), theDelayToStart);
    offsetMs_ = ftb::storedOffsetMs();

    // Every note of the pool gets the next timing; a pool larger than the
    // song keeps its extra notes hidden.
    for (FTBNote* note : pool()) {
        note->gameObject().setName(_NoteName);
        if (countingPool < int(theTimingNode.size())) {
            FixOrb(note);
        } else {
            note->gameObject().setActive(false);
        }
        WriteToLog("|" + threeDigits(note->transform().localPosition.y));
    }

    theSCORE = 0;
    if (_ScoreText) _ScoreText->text = "0";
    if (_CountdownTimer) _CountdownTimer->text = ftb::DisplayTimeInMinuteAndSecond(clip_ ? clip_->length() : 0);
    if (_Loading) _Loading->setActive(false);
    for (auto* p : {_TheGUI.get(), _PlayUI.get(), _PlayOBJs.get(), _Instruction.get()})
        if (p) p->setActive(true);
    if (_Ship) _Ship->transform().localPosition = {0, _StartY, _Ship->transform().localPosition.z};
    if (_Pad) {
        _Pad->dragAble = true;
        _Pad->waitingForStart = true;
    }
}

void FTBPlay::FixOrb(FTBNote* note) {
    const float t = theTimingNode[countingPool];
    float x = 0;
    if (countingPool > 0) {
        const float d = t - _LastNodeTime;
        // Timings are written to the millisecond; a gap of 0.5 s must count as 0.5.
        if (d + 1e-4f >= _DChangeStyle) countingStyle = (countingStyle + 1) % 5;
        // A timing before the last (an unreadable line reads as 0) spreads by
        // the size of its gap, as a later one does.
        const float s = std::abs(d) * _VariX;
        float lo = _LastX - s, hi = _LastX + s;
        if (_MRight - _LastX <= 20)
            hi = _LastX;
        else if (_LastX - _MLeft <= 20)
            lo = _LastX;
        x = std::clamp(Random::range(lo, hi), _MLeft, _MRight);
    }
    // The stored offset moves the moment the note reaches the ship, and so
    // the moment it is judged, to when the player hears it.
    const float y = _StartY + _MoveSpeed * (t + theDelayToStart + offsetMs_ / 1000.f);
    note->transform().localPosition = {x, y, 0};
    note->ChangeMyStyle(_StyleArray.empty() ? 0 : _StyleArray[countingStyle]);
    note->gameObject().setActive(true);
    _LastX = x;
    _LastNodeTime = t;
    ++countingPool;
}

// ---- playing ----

void FTBPlay::ItsTimeToStartPlay() {
    if (wePlaying || !clip_) return;
    clock_.begin(Time::time(), theDelayToStart);
    musicSeq_ = startSequence(RunTheMusic());
    if (_Instruction) _Instruction->setActive(false);
    _EndTime = Time::time() + clip_->length() + theDelayToStart + 1.0;
    WriteToLog("\n _EndTime = " + std::to_string(_EndTime));
    wePlaying = true;
    WriteToLog("\n wePlaying = true");
}

Task FTBPlay::RunTheMusic() {
    co_await wait(theDelayToStart);
    if (!wePlaying || !_Audio) co_return;
    _Audio->play();
    clock_.audioStarted();
}

void FTBPlay::update() {
    if (!wePlaying) return;
    const double now = Time::time();
    if (now < _EndTime) {
        if (_CountdownTimer) _CountdownTimer->text = ftb::DisplayTimeInMinuteAndSecond(_EndTime - now);
    } else {
        endPlay();
    }
}

void FTBPlay::lateUpdate() {
    if (!wePlaying || Time::time() >= _EndTime) return;
    const double music = clock_.advance(Time::time(), Time::deltaTime(), _Audio.get());
    if (_NoteGroup) {
        auto& p = _NoteGroup->transform().localPosition;
        p = {0, static_cast<float>(-_MoveSpeed * (music + theDelayToStart)), p.z};
    }
    auto notes = pool();
    if (_ShipCatcher) _ShipCatcher->sense(notes);
    if (wePlaying && _MissCatcher) _MissCatcher->sense(notes);
}

void FTBPlay::ASuccesCatch(int tapQuality) {
    theSCORE += pointByQuality[std::clamp(tapQuality, 0, 2)];
    if (_ScoreText) _ScoreText->text = std::to_string(theSCORE);
}

void FTBPlay::AMissCatch() {
    if (!wePlaying) return;
    if (_Camera) tween::shakeCamera(_Camera.get(), 0.4f, 3, 10, 90, true);
    utility::vibrate();
    endPlay();
}

void FTBPlay::ReUseAnOrb(FTBNote* thatOrb) {
    if (!wePlaying || !thatOrb) return;
    thatOrb->gameObject().setActive(false);
    if (countingPool < int(theTimingNode.size())) FixOrb(thatOrb);
}

void FTBPlay::endPlay() {
    wePlaying = false;
    // The music must not start after the song is over.
    stopSequence(musicSeq_);
    startSequence(MakeGameOver());
}

Task FTBPlay::MakeGameOver() {
    if (_TheGUI) _TheGUI->setActive(false);
    if (_Pad) _Pad->dragAble = false;
    if (_Audio) _Audio->stop();
    // The notes' and words' tweens; the camera keeps its shake.
    for (FTBNote* n : pool()) {
        for (auto& ch : n->gameObject().children()) tween::kill(ch.get());
        tween::kill(&n->gameObject());
    }
    co_await wait(1.0f);
    if (_PlayOBJs) _PlayOBJs->setActive(false);
    if (_Over) _Over->setActive(true);
    if (auto* ads = AdsNetwork::find()) ads->callShowAd(0);
    showResult();
}

void FTBPlay::showResult() {
    const std::string key = bestKey(thePlayingSongID);
    auto save = [&] {
        if (cScore) cScore->text = "BEST SCORE: " + std::to_string(theSCORE);
        if (bScore) bScore->text = "";
        MyUtils::updateSaveInt(key, theSCORE);
    };
    if (theSCORE <= 0) {
        if (cScore) cScore->text = "NO SCORE";
        if (bScore) bScore->text = MyUtils::getSaveBool(key) ? "BEST SCORE: " + std::to_string(MyUtils::getSaveInt(key, 0)) : "";
        return;
    }
    if (MyUtils::getSaveBool(key)) {
        const int best = MyUtils::getSaveInt(key, 0);
        if (bScore) bScore->text = "BEST SCORE: " + std::to_string(best);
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
    stopAllSequences();
    if (_Audio) _Audio->stop();
    for (auto* p : {_PlayUI.get(), _TheGUI.get(), _Over.get(), _PlayOBJs.get(), _TLog.get()})
        if (p) p->setActive(false);
    if (cControl) cControl->ShowTheList();
}

void FTBPlay::ClickReplayGame() {
    stopAllSequences();
    for (auto* p : {_Over.get(), _TLog.get()})
        if (p) p->setActive(false);
    PrepareTheSong();
}

void FTBPlay::ClickCallShowLog() {
    ++logPresses_;
    if (logPresses_ >= 5 && _TLog) {
        showLogTail();
        _TLog->setActive(true);
    }
}

void FTBPlay::ClickCloseLog() {
    if (_TLog) _TLog->setActive(false);
}

void FTBPlay::WriteToLog(const std::string& str) {
    log_ += str;
    if (_TLog && _TLog->activeSelf()) showLogTail();
}

void FTBPlay::showLogTail() {
    // The panel shows the latest notes; the whole log stays in memory.
    constexpr size_t kShown = 2400;
    if (_LogText) _LogText->text = log_.size() > kShown ? "..." + log_.substr(log_.size() - kShown) : log_;
}

std::vector<FTBNote*> FTBPlay::pool() const {
    std::vector<FTBNote*> out;
    for (auto& n : _Pool)
        if (n) out.push_back(n.get());
    return out;
}

}  // namespace ostrel
