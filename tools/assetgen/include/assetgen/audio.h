#pragma once
// Placeholder sound: synthesised songs and effects, and encoders for
// OGG Vorbis, MP3 and WAV.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// Interleaved signed 16-bit samples.
struct Pcm {
    int rate = 44100;   // samples per second per channel
    int channels = 2;
    std::vector<int16_t> samples;
    double seconds() const;
};

struct SongPlan {
    uint32_t seed;      // picks key, scale, chords, drums, sounds and melody
    double bpm;         // beats per minute
    double seconds;     // length of the song
    // Choices the plan fixes instead of drawing them from the seed (-1: drawn).
    int keyRoot = -1;   // 0 = C ... 11 = B
    int mode = -1;      // 0 major, 1 minor, 2 dorian, 3 mixolydian, 4 harmonic minor, 5 lydian
    int lead = -1;      // lead sound, 0..6
    int progression = -1;  // chord progression, 0..15
    int hook = -1;      // the opening bar's motif (rhythm and contour), 0..103
};

// A song with drums, bass, chords and a melody; deterministic per plan.
Pcm synthSong(const SongPlan&);
// Beat onsets in seconds from the start of the audio: the first at 0, then
// every 60 / bpm, all before the song's end.
std::vector<double> beatTimes(const SongPlan&);

// What a plan turns into, for tests and tools that want to tell songs apart.
struct SongStyle {
    int keyRoot;          // 0 = C ... 11 = B
    std::string scale;    // "major", "minor", "dorian", ...
    int progression;      // index into the chord progression table
    int drums;            // drum pattern index
    int lead, bass, pad;  // sound choices
};
SongStyle songStyle(const SongPlan&);

// The packaged song clip "Songs/s" + n (n = 0..98): 12 to 16 s. Every clip
// has a tempo, a motif in its first bar and a key with lead sound and mode
// of its own (no two clips share all three), so a quiz can tell them apart.
SongPlan songClipPlan(int n);
constexpr int kHookCount = 104;
constexpr int kSongClipCount = 99;
// A longer song for the rhythm game's downloads (id = 0..34).
SongPlan rhythmSongPlan(int id);

std::vector<uint8_t> encodeOgg(const Pcm&, float quality = 0.3f);
std::vector<uint8_t> encodeMp3(const Pcm&, int kbps = 96);
std::vector<uint8_t> encodeWav(const Pcm&);

// Kinds: "tap", "right", "wrong", "coin", "jump", "land", "over", "win",
// "whoosh". An unknown kind gives the tap.
Pcm sfx(const std::string& kind);
const std::vector<std::string>& sfxKinds();

} // namespace assetgen
