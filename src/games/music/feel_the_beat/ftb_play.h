// Feel the beat's player: one downloaded song, notes scrolling toward the
// ship in time with the music, catches scored by closeness, the first note
// that gets past ending the song, and the best score of each song.
//
// The note group follows the music's own clock (the audio source's time,
// smoothed where a device reports it in buffer steps), so a note with time
// t reaches the ship when the audio is t seconds in, however the frames fall;
// the player's stored offset (the delay of their sound and touch) moves that
// moment, and with it the catch, later or earlier by as much.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "games/music/feel_the_beat/ftb_music_clock.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace ostrel {

class FTBControl;
class FTBNote;
class FTBCatcher;
class FTBPad;

class FTBPlay : public Behaviour<FTBPlay, "FTBPlay"> {
public:
    static constexpr float theDelayToStart = 0.4f;  // seconds between the start of play and the audio
    static constexpr float moveSpeed = 160;        // units per second
    static constexpr float dChangeStyle = 0.5f;    // seconds of gap that move to the next style
    static constexpr float mRight = 145, mLeft = -145;
    static constexpr float variX = 300;            // units of spread per second of gap
    static constexpr std::array<int, 3> pointByQuality{10, 6, 3};
    static constexpr const char* leaderboardID = "RhythmGame";

    int thePlayingSongID = -1;
    std::string thePathOfSong, thePathOfTime;
    std::vector<float> theTimingNode;
    int theSCORE = 0;
    bool wePlaying = false;
    double endTime = 0;
    int countingPool = 0, countingStyle = 0;
    std::vector<int> styleArray;
    float lastNodeTime = 0, lastX = 0;
    float startY = -180;
    std::string noteName = "NOTE";

    std::vector<Ref<FTBNote>> notePool;
    Ref<GameObject> noteGroup, ship;
    Ref<FTBCatcher> shipCatcher, missCatcher;
    Ref<FTBPad> pad;
    Ref<FTBControl> cControl;
    Ref<audio::AudioSource> audio;
    Ref<GameObject> camera;
    Ref<GameObject> playUI, theGUI, playOBJs, instruction, over, tLog, loading;
    Ref<ui::Text> countdownTimer, scoreText, cScore, bScore, logLabel;
    void start() override;
    void update() override;
    void lateUpdate() override;

    void LetsPlayThisSong(int sid, const std::string& sPath, const std::string& tPath);
    void WriteToLog(const std::string& str);
    void ItsTimeToStartPlay();
    void ASuccesCatch(int tapQuality);
    void AMissCatch();
    void ReUseAnOrb(FTBNote* thatOrb);
    void ClickQuit();
    void ClickReplayGame();
    void ClickCallShowLog();
    void ClickCloseLog();
    const std::string& logText() const { return log_; }

    // Used by the steps above; public for the tests.
    void PrepareTheSong();
    void FixOrb(FTBNote* note);
    // Where the song is, seconds of audio (negative before the audio starts).
    double musicTime() const { return clock_.seconds(); }
    static std::string bestKey(int id) { return leaderboardID + std::to_string(id); }
    // The result texts for a score against the stored best, saving a new best.
    void showResult();

    template <class F>
    void fields(F& f) {
        f.computed("noteCount", [this] { return std::to_string(theTimingNode.size()); });
        f.computed("musicTime", [this] { return std::to_string(clock_.seconds()); });
        f.field("offsetMs", offsetMs_);
        f.field("thePlayingSongID", thePlayingSongID);
        f.field("theSCORE", theSCORE);
        f.field("wePlaying", wePlaying);
        f.field("countingPool", countingPool);
        f.field("countingStyle", countingStyle);
        f.refs(notePool, noteGroup, ship, shipCatcher, missCatcher, pad, cControl, audio, camera, playUI,
               theGUI, playOBJs, instruction, over, tLog, loading, countdownTimer, scoreText, cScore,
               bScore, logLabel);
    }
private:
    Task RunThePreload();
    Task RunTheMusic();
    Task MakeGameOver();
    void endPlay();
    void showLogTail();
    std::vector<FTBNote*> pool() const;
    std::shared_ptr<const audio::Clip> clip_;
    std::string log_;
    int logPresses_ = 0;
    ftb::MusicClock clock_;
    // The player's stored offset, read when a song is prepared.
    int offsetMs_ = 0;
    SequenceId musicSeq_ = 0;
};

}  // namespace ostrel
