// A component that plays a clip: play, pause, stop, a settable time
// position, pitch (negative plays backward), loop and volume. Its time is
// the audio clock: it moves only as the mixer consumes samples, so code that
// must follow the music reads time() rather than the engine clock.
#pragma once
#include <memory>

#include "platform/audio/clip.h"
#include "platform/engine/component.h"

namespace ostrel::audio {

struct Voice;

class AudioSource : public Behaviour<AudioSource, "AudioSource"> {
public:
    AudioSource();
    // A copy takes the settings (clip, pitch, volume, loop), not the playback.
    AudioSource(const AudioSource& o);
    ~AudioSource() override;

    // Changing the clip stops the source and rewinds it.
    void setClip(std::shared_ptr<const Clip> clip);
    const std::shared_ptr<const Clip>& clip() const { return clip_; }

    // Plays from the current time; from the start when the time is at the end
    // in the direction of play (from the end when the pitch is negative).
    // Playing a source that is playing restarts it; a paused one goes on.
    void play();
    void pause();    // keeps the time
    void unPause();  // goes on when paused, otherwise nothing
    void stop();     // rewinds to 0, one-shots included
    bool isPlaying() const;  // playing and not paused (pitch 0 still counts)

    double time() const;          // seconds; reads back exactly what setTime() set
    void setTime(double seconds); // clamped to [0, clip length]
    float pitch() const { return pitch_; }
    void setPitch(float pitch);   // -3 to 3; 0 holds the position
    bool loop() const { return loop_; }
    void setLoop(bool on);
    float volume() const { return volume_; }
    void setVolume(float v);      // 0 to 1

    // Plays a clip once over whatever this source plays, at its volume and pitch.
    void playOneShot(std::shared_ptr<const Clip> clip, float volumeScale = 1);

    bool playOnAwake = false;  // plays when the component starts and whenever it is shown again

    void start() override;
    void onEnable() override;
    void onDisable() override;  // a hidden source stops

private:
    void startVoiceLocked(double fromFrame);
    std::shared_ptr<const Clip> clip_;
    std::shared_ptr<Voice> voice_;
    float pitch_ = 1;
    float volume_ = 1;
    bool loop_ = false;
    // setTime() remembers its exact argument while the position stays put.
    double setSeconds_ = 0;
    double setFrame_ = -1;
};

}  // namespace ostrel::audio
