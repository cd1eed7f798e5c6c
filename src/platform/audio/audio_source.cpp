/*
 * Puts a component's playback controls on top of a voice that the mixer plays. The source keeps
 * its own copy of the settings and writes each change through to the voice, holding the mixer's
 * lock whenever it touches voice state. Jumps, stops and clip changes first hand the current sound
 * to the mixer as a fading copy, then alter the voice, which avoids a hard cut. One-shots are
 * separate voices tied to the source by its address.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/mixer.h"
#include "platform/audio/voice.h"

namespace ostrel::audio {
namespace {
using State = Voice::State;
using Lock = std::lock_guard<std::mutex>;
}  // namespace

AudioSource::AudioSource() : voice_(std::make_shared<Voice>()) {
    Lock g(Mixer::get().lock());
    Mixer::get().addVoice(voice_);
}

AudioSource::AudioSource(const AudioSource& o)
    : Behaviour(o),
      playOnAwake(o.playOnAwake),
      clip_(o.clip_),
      voice_(std::make_shared<Voice>()),
      pitch_(o.pitch_),
      volume_(o.volume_),
      loop_(o.loop_) {
    // The new voice is not yet known to the mixer, so it can be filled in before the lock is
    // taken.
    voice_->clip = clip_;
    voice_->pitch = voice_->pitchNow = pitch_;
    voice_->volume = volume_;
    voice_->loop = loop_;
    Lock g(Mixer::get().lock());
    Mixer::get().addVoice(voice_);
}

AudioSource::~AudioSource() {
    Mixer& m = Mixer::get();
    Lock g(m.lock());
    // One-shots hold this object's address as their owner, so they are stopped while it is still
    // valid.
    m.stopOneShots(this);
    m.removeVoice(voice_.get());  // a playing sound fades out instead of cutting off
}

void AudioSource::setClip(std::shared_ptr<const Clip> clip) {
    Lock g(Mixer::get().lock());
    // Setting the same clip again changes nothing, and playback runs on.
    if (clip == clip_) return;
    Mixer::get().fadeOutCopy(*voice_);
    clip_ = std::move(clip);
    voice_->clip = clip_;
    voice_->state = State::Stopped;
    voice_->pos = 0;
    voice_->gain = voice_->gainTarget = 0;
    setFrame_ = -1;
}

// The caller must already hold the mixer's lock; std::mutex is not recursive, so taking it again
// here would deadlock.
void AudioSource::startVoiceLocked(double fromFrame) {
    Voice& v = *voice_;
    v.state = State::Playing;
    v.pos = fromFrame;
    v.pitchNow = v.pitch;  // no glide at a start: the gain ramp covers it
    v.gain = 0;
    v.gainTarget = 1;
}

void AudioSource::play() {
    Mixer& m = Mixer::get();
    Lock g(m.lock());
    if (!clip_ || clip_->frames() == 0) return;
    Voice& v = *voice_;
    const double n = static_cast<double>(clip_->frames());
    if (v.state == State::Paused) {
        // A paused voice resumes where it stands and skips the end checks below.
        startVoiceLocked(v.pos);
        return;
    }
    double from = v.pos;
    if (v.state == State::Playing) {
        m.fadeOutCopy(v);
        from = 0;
    }
    // Nothing left to play in this direction: begin again from its far end.
    if (pitch_ >= 0 && from >= n) from = 0;
    // After a stop at position 0, a clip of 48000 frames with pitch -1 starts from frame 48000.
    if (pitch_ < 0 && from <= 0) from = n;
    // The seconds remembered by setTime() hold only for that exact frame, so they are dropped when
    // the start moves.
    if (from != v.pos) setFrame_ = -1;
    startVoiceLocked(from);
}

void AudioSource::pause() {
    Mixer& m = Mixer::get();
    Lock g(m.lock());
    if (voice_->state != State::Playing) return;
    m.fadeOutCopy(*voice_);
    voice_->state = State::Paused;
    voice_->gain = voice_->gainTarget = 0;
}

void AudioSource::unPause() {
    Lock g(Mixer::get().lock());
    if (voice_->state == State::Paused) startVoiceLocked(voice_->pos);
}

void AudioSource::stop() {
    Mixer& m = Mixer::get();
    Lock g(m.lock());
    m.stopOneShots(this);
    m.fadeOutCopy(*voice_);
    voice_->state = State::Stopped;
    voice_->pos = 0;
    voice_->gain = voice_->gainTarget = 0;
    setFrame_ = -1;
}

bool AudioSource::isPlaying() const {
    Lock g(Mixer::get().lock());
    return voice_->state == State::Playing;
}

double AudioSource::time() const {
    Lock g(Mixer::get().lock());
    if (!clip_) return 0;
    // Turning seconds into frames and back can round differently, so an unmoved position returns
    // the stored value instead.
    if (voice_->pos == setFrame_) return setSeconds_;
    return voice_->pos / clip_->sampleRate();
}

void AudioSource::setTime(double seconds) {
    Mixer& m = Mixer::get();
    Lock g(m.lock());
    if (!clip_) return;
    // NaN would pass through the clamp, and infinity would become the clip's end; both go to 0
    // instead.
    if (!std::isfinite(seconds)) seconds = 0;
    seconds = std::clamp(seconds, 0.0, clip_->length());
    double frame = seconds * clip_->sampleRate();
    // A paused or stopped source only moves its position and stays silent: 1.5 s at 44100 Hz puts
    // it at frame 66150.
    if (voice_->state == State::Playing && frame != voice_->pos) {
        // A jump: the old place fades out while the new one fades in.
        m.fadeOutCopy(*voice_);
        startVoiceLocked(frame);
    }
    voice_->pos = frame;
    setSeconds_ = seconds;
    setFrame_ = frame;
}

void AudioSource::setPitch(float p) {
    Lock g(Mixer::get().lock());
    if (!std::isfinite(p)) p = 1;
    pitch_ = std::clamp(p, -3.0f, 3.0f);
    voice_->pitch = pitch_;
    // A playing voice keeps its pitchNow, which leaves the change from old to new pitch to the
    // mixer.
    if (voice_->state != State::Playing) voice_->pitchNow = pitch_;
}

void AudioSource::setLoop(bool on) {
    Lock g(Mixer::get().lock());
    loop_ = on;
    voice_->loop = on;
}

void AudioSource::setVolume(float v) {
    Lock g(Mixer::get().lock());
    volume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
    voice_->volume = volume_;
}

void AudioSource::playOneShot(std::shared_ptr<const Clip> clip, float volumeScale) {
    if (!clip || clip->frames() == 0) return;
    Mixer& m = Mixer::get();
    Lock g(m.lock());
    auto v = std::make_shared<Voice>();
    v->clip = std::move(clip);
    v->transient = true;
    v->owner = this;
    v->pitch = v->pitchNow = pitch_;
    // Volume and pitch are fixed at the launch, since the setters write only to voice_.
    v->volume = volume_ * std::clamp(volumeScale, 0.0f, 1.0f);
    v->state = State::Playing;
    v->pos = pitch_ < 0 ? static_cast<double>(v->clip->frames()) : 0.0;
    v->gain = 0;
    v->gainTarget = 1;
    m.addVoice(std::move(v));
}

void AudioSource::start() {
    if (playOnAwake) play();
}

void AudioSource::onEnable() {
    // The first playback belongs to start(); without the started_ test, enabling could play the
    // sound before that and start() would then restart it.
    if (playOnAwake && started_) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace ostrel::audio
