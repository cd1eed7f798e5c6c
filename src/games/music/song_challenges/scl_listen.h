// Song Challenges' six ways of hearing a song, each with its display: a
// song bar of 300 units for the song's first 10 s (30 units a second) with
// markers and fills that follow the listening.
//
//   kind 0: 1 s at normal speed from a start drawn in 0..9 s
//   kind 1: 2 s at pitch 3 (six seconds of song) from a start drawn in 0..4 s
//   kind 2: 5 s forwards from 0 s and backwards from 10 s at once
//   kind 3: 5 s forwards and backwards from 5 s at once
//   kind 4: 5 s backwards from 10 s
//   kind 5: six half-second pieces from whole seconds in a shuffled order
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace ostrel {

class SCLControl;

class SCLListen : public Behaviour<SCLListen, "SCLListen"> {
public:
    static constexpr int kKinds = 6;
    static constexpr float kWidOfSongBack = 300;  // canvas units for...
    static constexpr float kFullSongDura = 10;    // ...seconds of song
    static constexpr int kPieces = 6;

    std::array<Ref<audio::AudioSource>, 2> mPlayers;
    std::shared_ptr<audio::Clip> theSONG;
    int theChalID = 0;
    std::array<Ref<GameObject>, kKinds> cContainers;  // "_CContainers[k]"
    bool listenning = false;
    double endTimePlay = 0;       // engine seconds
    double timeLeft = 0;
    float durationOfMusic = 0;    // seconds of listening of the kind
    float pointOfStartMusic = 0;  // kinds 0 and 1: where in the song
    int finishedCount = 0;        // listenings ended, for the harness

    Ref<ui::RectTransform> c0ActiveBack, c1ActiveBack;  // "C0_ActiveBack", "C1_ActiveBack"
    Ref<ui::Image> c0Fill, c1Fill, c2Forth, c2Back, c3Forth, c3Back, c4Fill;
    std::array<Ref<ui::RectTransform>, kPieces> c5Backs;  // "C5_Backs[i]"
    std::array<Ref<ui::Image>, kPieces> c5Fill;           // "C5_Fill[i]"
    Ref<ui::Text> c5Counter;
    std::vector<int> c5Array;                             // whole seconds 0..9
    Ref<SCLControl> control;

    void RunInit();
    void ShowTheMusic();
    void PlaySongNormaly();
    void StopAll();
    void update() override;

    static float listeningSeconds(int kind);

    template <class F>
    void fields(F& f) {
        f.field("theChalID", theChalID);
        f.field("listenning", listenning);
        f.field("pointOfStartMusic", pointOfStartMusic);
        f.field("finishedCount", finishedCount);
        f.refs(mPlayers, cContainers, c0ActiveBack, c1ActiveBack, c0Fill, c1Fill, c2Forth, c2Back, c3Forth, c3Back,
               c4Fill, c5Backs, c5Fill, c5Counter, control);
    }

private:
    void setFills(float f);
    void endListening();
    Task playPieces();
    SequenceId pieces_ = 0;
};

}  // namespace ostrel
