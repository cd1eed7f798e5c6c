/*
 * Plays the round's song in the way theChalID selects, moves the fills along with it and tells the
 * controller when the listening is over. theSONG and theChalID must be set before ShowTheMusic,
 * and RunInit must have run before the pieces are used. Kinds 0 to 4 end by a clock that update()
 * checks, while the pieces run as a sequence of their own. Both paths meet in endListening, where
 * the listenning flag guards the single report.
 */
#include "games/music/song_challenges/scl_listen.h"

#include <algorithm>

#include "core/save/randomize_global.h"
#include "games/music/frame/song_playback.h"
#include "games/music/song_challenges/scl_control.h"
#include "platform/engine/random.h"

namespace ostrel {

namespace {
constexpr float kUnitsPerSecond = SCLListen::kWidOfSongBack / SCLListen::kFullSongDura;
constexpr float kPieceSeconds = 0.5f;
constexpr float kPieceGap = 0.1f;

void setFill(const Ref<ui::Image>& img, float f) {
    if (img) img->fillAmount = std::clamp(f, 0.f, 1.f);
}
void placeAt(const Ref<ui::RectTransform>& r, float seconds) {
    if (r) r->anchoredPosition.x = kUnitsPerSecond * seconds;
}
}  // namespace

float SCLListen::listeningSeconds(int kind) {
    // Real seconds, not song seconds: kind 1 lasts 2 s but covers 6 s of song. The last entry does
    // not time the pieces, which take about 6 × 0.5 + 5 × 0.1 = 3.5 s.
    static const float kSeconds[kKinds] = {1, 2, 5, 5, 5, 5};
    return kind >= 0 && kind < kKinds ? kSeconds[kind] : 0;
}

void SCLListen::RunInit() {
    // The two sources come with the scene; the pieces' seconds are 0..9.
    c5Array = RandomizeGlobal::CreatAnSimpleIntArray(10);
}

void SCLListen::ShowTheMusic() {
    for (int k = 0; k < kKinds; ++k)
        if (cContainers[k]) cContainers[k]->setActive(k == theChalID);
    // Both sources are reset because an earlier challenge may have left them at another pitch or
    // at volume 0.4 or 0.6.
    for (auto& p : mPlayers) {
        if (!p) continue;
        p->stop();
        p->setClip(theSONG);
        p->setPitch(1);
        p->setVolume(1);
    }
    audio::AudioSource* first = mPlayers[0].get();
    audio::AudioSource* second = mPlayers[1].get();
    setFills(0);
    durationOfMusic = listeningSeconds(theChalID);
    switch (theChalID) {
        case 0:
            // The latest start plus the stretch heard still fits the ten-second bar: 9 + 1 = 10
            // here, and 4 + 2 × 3 = 10 for the next kind.
            pointOfStartMusic = Random::range(0.f, 9.f);
            placeAt(c0ActiveBack, pointOfStartMusic);
            playClipAt(first, theSONG, pointOfStartMusic, 1);
            break;
        case 1:
            pointOfStartMusic = Random::range(0.f, 4.f);
            placeAt(c1ActiveBack, pointOfStartMusic);
            playClipAt(first, theSONG, pointOfStartMusic, 3);
            break;
        case 2:
            if (first) first->setVolume(0.4f);
            if (second) second->setVolume(0.6f);
            // One voice runs from 0 up to 5 and the other from 10 down to 5, so they meet in the
            // middle as the time ends.
            playClipAt(first, theSONG, 0, 1);
            playClipAt(second, theSONG, 10, -1);
            break;
        case 3:
            if (first) first->setVolume(0.4f);
            if (second) second->setVolume(0.6f);
            playClipAt(first, theSONG, 5, 1);
            playClipAt(second, theSONG, 5, -1);
            break;
        case 4:
            playClipAt(first, theSONG, 10, -1);
            break;
        default:
            // Ten seconds are shuffled and the first six used, so no piece repeats. Half-second
            // pieces starting on whole seconds cannot overlap on the bar.
            RandomizeGlobal::ShuffleInt(c5Array);
            for (int i = 0; i < kPieces; ++i) {
                placeAt(c5Backs[i], float(c5Array[i]));
                setFill(c5Fill[i], 0);
            }
            pieces_ = startSequence(playPieces());
            break;
    }
    listenning = true;
    endTimePlay = Time::time() + durationOfMusic;
}

void SCLListen::update() {
    if (!listenning || theChalID == 5) return;  // the pieces end their own listening
    timeLeft = endTimePlay - Time::time();
    if (timeLeft > 0) {
        // The share already heard: with 2 of 5 s left, the fill stands at 0.6.
        setFills(1 - float(timeLeft / durationOfMusic));
        return;
    }
    // A frame rarely lands exactly on the end, so the fill is completed by hand.
    setFills(1);
    StopAll();
    endListening();
}

void SCLListen::setFills(float f) {
    switch (theChalID) {
        case 0: setFill(c0Fill, f); break;
        case 1: setFill(c1Fill, f); break;
        case 2: setFill(c2Forth, f); setFill(c2Back, f); break;
        case 3: setFill(c3Forth, f); setFill(c3Back, f); break;
        case 4: setFill(c4Fill, f); break;
        default: break;
    }
}

Task SCLListen::playPieces() {
    audio::AudioSource* first = mPlayers[0].get();
    for (int i = 0; i < kPieces; ++i) {
        if (c5Counter) c5Counter->text = std::to_string(i + 1) + " / " + std::to_string(kPieces);
        playClipAt(first, theSONG, c5Array[i], 1);
        // A piece ends on the first frame at or past half a second, so it can run slightly long.
        for (float t = 0; t < kPieceSeconds; t += Time::deltaTime()) {
            setFill(c5Fill[i], t / kPieceSeconds);
            co_await nextFrame();
        }
        setFill(c5Fill[i], 1);
        if (first) first->stop();
        if (i + 1 < kPieces) co_await wait(kPieceGap);
    }
    // StopAll is not used here, as it would stop the very sequence that is running; the loop has
    // already stopped the source.
    endListening();
}

// Every listening ends here, once.
void SCLListen::endListening() {
    if (!listenning) return;
    // Lowered before the callback, so a further call made from inside it returns at once.
    listenning = false;
    ++finishedCount;
    if (control) control->FinishedListenning();
}

void SCLListen::StopAll() {
    // The sequence goes first, so that no further piece can start on a source just silenced. The
    // listenning flag is left alone: stopping does not count as finishing.
    stopSequence(pieces_);
    for (auto& p : mPlayers)
        if (p) p->stop();
}

void SCLListen::PlaySongNormaly() {
    StopAll();
    if (mPlayers[1]) mPlayers[1]->setPitch(1);
    // Kinds 2 and 3 leave this source at 0.4; the reveal plays it alone and at full volume.
    if (mPlayers[0]) mPlayers[0]->setVolume(1);
    playClipAt(mPlayers[0].get(), theSONG, 0, 1);
}

}  // namespace ostrel
