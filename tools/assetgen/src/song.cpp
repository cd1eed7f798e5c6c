// Song synthesis: a style drawn from the seed (key, mode, chords, drums,
// sounds), a melody built phrase by phrase, then a mixdown with fades.
#include "assetgen/audio.h"
#include "instruments.h"
#include "rng.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

using namespace dsp;
using namespace instruments;

namespace {

struct Mode {
    const char* name;
    int steps[7];       // semitones above the tonic
    bool minorLike;     // decides which degrees a pentatonic melody skips
};

const Mode kModes[] = {
    {"major", {0, 2, 4, 5, 7, 9, 11}, false},
    {"minor", {0, 2, 3, 5, 7, 8, 10}, true},
    {"dorian", {0, 2, 3, 5, 7, 9, 10}, true},
    {"mixolydian", {0, 2, 4, 5, 7, 9, 10}, false},
    {"harmonic minor", {0, 2, 3, 5, 7, 8, 11}, true},
    {"lydian", {0, 2, 4, 6, 7, 9, 11}, false},
};
constexpr int kModeCount = 6;

// Chord roots as scale degrees, one chord a bar.
const int kProgressions[][4] = {
    {0, 4, 5, 3}, {5, 3, 0, 4}, {0, 3, 4, 3}, {0, 5, 3, 4},
    {1, 4, 0, 0}, {0, 3, 0, 4}, {3, 4, 2, 5}, {0, 2, 3, 4},
    // Only for plans that name their progression (the song clips).
    {0, 5, 1, 4}, {0, 6, 5, 4}, {3, 0, 4, 5}, {0, 4, 1, 3},
    {2, 5, 1, 4}, {5, 4, 3, 2}, {0, 1, 5, 3}, {4, 3, 0, 0},
};
constexpr int kProgressionCount = 8;  // drawn from the seed
constexpr int kAllProgressions = 16;

// Drum patterns over sixteen steps: x accent, o soft, . rest.
struct DrumPattern {
    const char* kick;
    const char* snare;
    const char* hat;
    const char* open;
    double swing;  // fraction of a step that off-beat eighths are pushed late
};
const DrumPattern kDrums[] = {
    {"x.......x.o.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "................", 0},      // backbeat
    {"x...x...x...x...", "....x.......x...", "x...x...x...x...", "..x...x...x...x.", 0},      // four on the floor
    {"x......x..x.....", "........x.......", "xoxoxoxoxoxoxoxo", "................", 0},      // half time
    {"x.x.......xx....", "....x..o....x..o", "x.x.x.x.x.x.x.x.", "................", 0},      // breakbeat
    {"x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "................", 0.66},   // shuffle
    {"x...x...x...x...", "...x..x....x..x.", "x.x.x.x.x.x.x.x.", "................", 0},      // dembow
};
constexpr int kDrumCount = 6;

const Voice kLeads[] = {Voice::Square, Voice::Saw, Voice::Flute, Voice::Piano, Voice::Pluck, Voice::Organ, Voice::Bell};
constexpr int kLeadCount = 7;
const Voice kBasses[] = {Voice::SubBass, Voice::SawBass, Voice::PluckBass};
constexpr int kBassCount = 3;
constexpr int kPadCount = 4;    // sustained, off-beat stabs, arpeggio, piano halves
constexpr int kBassPatternCount = 4;

// Melody rhythm cells: (first step, length in steps) within a bar.
using Cell = std::vector<std::pair<int, int>>;
const Cell kCells[] = {
    {{0, 4}, {4, 4}, {8, 4}, {12, 4}},
    {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 4}, {12, 4}},
    {{0, 3}, {3, 3}, {6, 2}, {8, 4}, {12, 2}, {14, 2}},
    {{0, 3}, {3, 1}, {4, 3}, {7, 1}, {8, 4}, {12, 4}},
    {{0, 6}, {6, 2}, {8, 8}},
    {{0, 2}, {2, 2}, {4, 4}, {10, 2}, {12, 4}},
    {{2, 2}, {4, 2}, {6, 4}, {10, 2}, {12, 2}, {14, 2}},
    {{0, 2}, {2, 1}, {3, 1}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 4}},
};
constexpr int kCellCount = 8;
// Opening motifs: scale steps from the first note, one per note of a cell.
// Leaps and turns give each clip's first bar a shape of its own.
const int kContours[][8] = {
    {0, 2, 4, 7, 4, 2, 0, 2},   {0, -1, -2, -3, 0, 1, 2, 4}, {4, 2, 0, 2, 4, 4, 4, 2},
    {0, 4, 3, 2, 1, 0, 1, 2},   {0, 0, 0, 2, 4, 4, 2, 0},    {7, 6, 4, 2, 0, 2, 4, 6},
    {0, 5, 4, 2, 3, 1, 0, -1},  {0, -3, -1, 0, 2, 0, -3, 0}, {2, 0, 4, 1, 5, 2, 6, 3},
    {0, 3, 6, 4, 2, 5, 3, 1},   {4, 4, 2, 3, 1, 1, 0, 2},    {0, 1, -1, 4, 3, 2, 7, 4},
    {0, 7, 5, 3, 1, 3, 5, 0},
};
constexpr int kContourCount = 13;
static_assert(kCellCount * kContourCount == kHookCount);
const Cell kCadences[] = {
    {{0, 4}, {4, 4}, {8, 8}},
    {{0, 2}, {2, 2}, {4, 12}},
    {{0, 6}, {6, 2}, {8, 8}},
};

enum class Section { Intro, Verse, Chorus, Bridge };

struct MelodyNote {
    int step;     // from the start of the phrase
    int length;   // steps
    int degree;   // scale index relative to the tonic (may leave the octave)
};

struct Style {
    SongStyle pub;
    const Mode* mode;
    int bridge;           // progression of the bridge
    int bassPattern;
    bool sevenths;
    bool pentatonic;
    Kit kit;
    int leadBase;         // MIDI note of the melody's tonic
    int hook;             // the verse's opening motif, -1 = a walk like the rest
};

Style decide(const SongPlan& plan) {
    Rng rng(plan.seed);
    Style s;
    s.pub.keyRoot = rng.below(12);
    if (plan.keyRoot >= 0) s.pub.keyRoot = plan.keyRoot % 12;
    // Major and minor are the common cases; the other modes add colour.
    int m = rng.below(10);
    int modeIndex = m < 4 ? 0 : m < 7 ? 1 : 2 + (m - 7 + rng.below(4)) % 4;
    if (plan.mode >= 0) modeIndex = plan.mode % kModeCount;
    s.mode = &kModes[modeIndex];
    s.pub.scale = s.mode->name;
    s.pub.progression = rng.below(kProgressionCount);
    s.bridge = (s.pub.progression + 3 + rng.below(4)) % kProgressionCount;
    if (plan.progression >= 0) s.pub.progression = plan.progression % kAllProgressions;
    s.pub.drums = rng.below(kDrumCount);
    s.pub.lead = rng.below(kLeadCount);
    if (plan.lead >= 0) s.pub.lead = plan.lead % kLeadCount;
    s.pub.bass = rng.below(kBassCount);
    s.pub.pad = rng.below(kPadCount);
    s.bassPattern = rng.below(kBassPatternCount);
    s.sevenths = rng.chance(0.3);
    s.pentatonic = rng.chance(0.4);
    s.kit.kickHz = rng.range(42, 58);
    s.kit.kickSweep = rng.range(90, 150);
    s.kit.snareHz = rng.range(170, 230);
    s.kit.hatCutoff = rng.range(5000, 9000);
    s.kit.clap = rng.chance(0.35);
    s.kit.seed = uint32_t(plan.seed | 1);
    s.leadBase = 60 + s.pub.keyRoot + (s.pub.keyRoot < 5 ? 12 : 0);
    s.hook = plan.hook >= 0 ? plan.hook % kHookCount : -1;
    return s;
}

int semitonesOf(const Mode& mode, int degree) {
    int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    int d = degree - octave * 7;
    return mode.steps[d] + 12 * octave;
}

int wrap7(int d) { return ((d % 7) + 7) % 7; }

bool isChordTone(int degree, int chordRoot, bool sevenths) {
    int rel = wrap7(degree - chordRoot);
    return rel == 0 || rel == 2 || rel == 4 || (sevenths && rel == 6);
}

int nearestChordTone(int degree, int chordRoot, bool sevenths) {
    for (int off = 0; off < 4; ++off) {
        if (isChordTone(degree - off, chordRoot, sevenths)) return degree - off;
        if (isChordTone(degree + off, chordRoot, sevenths)) return degree + off;
    }
    return degree;
}

bool skippedByPentatonic(const Mode& mode, int degree) {
    int d = wrap7(degree);
    return mode.minorLike ? (d == 1 || d == 5) : (d == 3 || d == 6);
}

// One four-bar phrase of melody over its chords. Bar 1 echoes bar 0 moved
// with the chord, bar 2 answers, bar 3 comes to rest on a chord tone.
std::vector<MelodyNote> composePhrase(const Style& s, const int chords[4], uint64_t seed, int lo, int hi,
                                      bool dense, int hook = -1) {
    Rng rng(seed);
    int cellA = dense ? 1 + rng.below(kCellCount - 1) : rng.below(kCellCount);
    if (hook >= 0) cellA = hook % kCellCount;
    int cellB = rng.below(kCellCount);
    const Cell& cadence = kCadences[rng.below(3)];
    std::vector<MelodyNote> out;
    int cur = nearestChordTone((lo + hi) / 2, chords[0], s.sevenths);
    static const int kMoves[] = {-1, 1, -1, 1, -2, 2, 0, -3, 3, 1, -1, 4};

    auto walk = [&](int bar, const Cell& cell, bool resolve) {
        for (size_t i = 0; i < cell.size(); ++i) {
            auto [st, len] = cell[i];
            // Mostly steps; bounce off the range's ends and lean back
            // towards its middle, so the tune neither sticks nor drifts.
            int move = kMoves[rng.below(12)];
            int centre = (lo + hi) / 2;
            if (cur + move > hi || cur + move < lo) move = -move;
            if (std::abs(cur - centre) > 2 && (move > 0) == (cur > centre) && rng.chance(0.5)) move = -move;
            int next = std::clamp(cur + move, lo, hi);
            bool strong = st % 8 == 0;
            if (strong || (resolve && i + 1 == cell.size())) {
                next = nearestChordTone(next, chords[bar], s.sevenths);
            } else if (s.pentatonic && skippedByPentatonic(*s.mode, next)) {
                next += next >= cur ? 1 : -1;
            }
            if (resolve && i + 1 == cell.size()) {
                // Land on the chord's root when it is close, else stay on a chord tone.
                int root = chords[bar] + 7 * int(std::floor((next - chords[bar]) / 7.0 + 0.5));
                if (std::abs(root - next) <= 2 && root >= lo - 1 && root <= hi + 1) next = root;
            }
            cur = next;
            out.push_back({bar * 16 + st, len, next});
        }
    };

    if (hook >= 0) {
        // The motif: its rhythm cell sung to its contour from a chord tone.
        const int* contour = kContours[hook / kCellCount];
        int from = nearestChordTone(lo + 1, chords[0], s.sevenths);
        const Cell& cell = kCells[cellA];
        for (size_t i = 0; i < cell.size(); ++i)
            out.push_back({cell[i].first, cell[i].second, std::clamp(from + contour[i % 8], lo - 2, hi + 2)});
        cur = out.back().degree;
    } else {
        walk(0, kCells[cellA], false);
    }
    // The sequence: bar 0 again, moved by the distance between the chords.
    int shift = chords[1] - chords[0];
    if (shift > 3) shift -= 7;
    if (shift < -3) shift += 7;
    size_t first = out.size();
    for (size_t i = 0; i < first; ++i) {
        MelodyNote n = out[i];
        n.step += 16;
        n.degree = std::clamp(n.degree + shift, lo - 1, hi + 1);
        out.push_back(n);
    }
    cur = out.back().degree;
    walk(2, kCells[cellB], false);
    walk(3, cadence, true);
    return out;
}

Section sectionOf(int phrase, bool longSong) {
    static const Section kShort[] = {Section::Verse, Section::Chorus};
    static const Section kLong[] = {Section::Verse, Section::Chorus, Section::Verse,
                                    Section::Chorus, Section::Bridge, Section::Chorus};
    if (!longSong) return kShort[phrase % 2];
    if (phrase == 0) return Section::Intro;
    return kLong[(phrase - 1) % 6];
}

// Pitches of the chord on a scale degree, voiced around middle C.
std::vector<int> chordNotes(const Style& s, int root) {
    std::vector<int> notes;
    int count = s.sevenths ? 4 : 3;
    for (int k = 0; k < count; ++k) {
        int pc = (s.pub.keyRoot + semitonesOf(*s.mode, root + 2 * k)) % 12;
        int n = 55 + ((pc - 55) % 12 + 12) % 12;  // 55..66
        notes.push_back(n);
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

int bassNote(const Style& s, int degree) {
    int pc = (s.pub.keyRoot + semitonesOf(*s.mode, degree)) % 12;
    return 36 + ((pc + 12) % 12);  // C2..B2
}

} // namespace

double Pcm::seconds() const {
    if (rate <= 0 || channels <= 0) return 0;
    return double(samples.size()) / channels / rate;
}

SongStyle songStyle(const SongPlan& plan) { return decide(plan).pub; }

std::vector<double> beatTimes(const SongPlan& plan) {
    std::vector<double> beats;
    if (plan.bpm <= 0) return beats;
    double spb = 60.0 / plan.bpm;
    for (int k = 0; k * spb < plan.seconds - 1e-9; ++k) beats.push_back(k * spb);
    return beats;
}

Pcm synthSong(const SongPlan& plan) {
    const int rate = 44100;
    Style s = decide(plan);
    double bpm = plan.bpm > 0 ? plan.bpm : 120;
    size_t frames = size_t(std::lround(std::max(plan.seconds, 0.0) * rate));
    Bus drums(rate, frames), bass(rate, frames), pad(rate, frames), lead(rate, frames);

    const double step = 60.0 / bpm / 4;  // a sixteenth
    const DrumPattern& dp = kDrums[s.pub.drums];
    auto timeOf = [&](int bar, int st) { return (bar * 16 + st) * step + (st % 4 == 2 ? dp.swing * step : 0); };
    const bool longSong = plan.seconds >= 40;
    const int bars = int(std::ceil(plan.seconds / (16 * step)));

    const int* verseChords = kProgressions[s.pub.progression];
    const int* bridgeChords = kProgressions[s.bridge];
    auto verse = composePhrase(s, verseChords, plan.seed * 3 + 1, -2, 6, false, s.hook);
    auto chorus = composePhrase(s, verseChords, plan.seed * 3 + 2, 1, 9, true);
    auto bridgeTune = composePhrase(s, bridgeChords, plan.seed * 3 + 3, -1, 7, false);
    Voice leadVoice = kLeads[s.pub.lead];
    Voice bassVoice = kBasses[s.pub.bass];

    for (int bar = 0; bar < bars; ++bar) {
        int phrase = bar / 4, inPhrase = bar % 4;
        Section sec = sectionOf(phrase, longSong);
        const int* chords = sec == Section::Bridge ? bridgeChords : verseChords;
        int chord = chords[inPhrase];
        bool lastBarOfPhrase = inPhrase == 3;

        // Drums: the pattern, lighter in the bridge and the intro, with a
        // snare fill into each new phrase.
        for (int st = 0; st < 16; ++st) {
            double t = timeOf(bar, st);
            char k = dp.kick[st], sn = dp.snare[st], h = dp.hat[st], o = dp.open[st];
            // A clip's motif opens over a light beat, so its first bar is the tune.
            bool light = sec == Section::Bridge || (sec == Section::Intro && inPhrase < 2) || (s.hook >= 0 && bar == 0);
            if (k != '.' && (!light || st == 0)) kick(drums, s.kit, t, k == 'x' ? 0.85 : 0.55);
            bool fill = lastBarOfPhrase && st >= 12 && sec != Section::Intro;
            if (fill) {
                snare(drums, s.kit, t, 0.25 + 0.08 * (st - 12));
            } else if (sn != '.' && !light) {
                snare(drums, s.kit, t, sn == 'x' ? 0.5 : 0.2);
            }
            if (h != '.') hat(drums, s.kit, t, h == 'x' ? 0.14 : 0.08, false);
            if (o != '.' && !light) hat(drums, s.kit, t, 0.1, true);
            if (st == 0 && inPhrase == 0 && sec == Section::Chorus) hat(drums, s.kit, t, 0.16, true);
        }

        // Bass.
        int root = bassNote(s, chord), fifth = bassNote(s, chord + 4);
        if (fifth < root) fifth += 12;
        auto b = [&](int st, int len, int note, double vel) {
            play(bass, bassVoice, {timeOf(bar, st), double(note), len * step * 0.9, vel, 0});
        };
        if (sec != Section::Intro || inPhrase >= 2) {
            switch (s.bassPattern) {
            case 0: for (int q = 0; q < 4; ++q) b(q * 4, 3, root, 0.42); b(14, 2, root + 12, 0.3); break;
            case 1: for (int e = 0; e < 8; ++e) b(e * 2, 2, e >= 6 ? fifth : root, e % 2 ? 0.3 : 0.42); break;
            case 2: b(0, 3, root, 0.45); b(3, 3, root, 0.32); b(6, 2, fifth, 0.35); b(8, 3, root, 0.42);
                    b(11, 3, root + 12, 0.3); b(14, 2, fifth, 0.32); break;
            default: b(0, 8, root, 0.45); b(8, 8, fifth, 0.4); break;
            }
        }

        // Chords.
        auto notes = chordNotes(s, chord);
        switch (s.pub.pad) {
        case 0:
            for (int n : notes) play(pad, Voice::Pad, {timeOf(bar, 0), double(n), 16 * step * 0.95, 0.13, 0});
            break;
        case 1:
            for (int e = 0; e < 4; ++e)
                for (int n : notes) play(pad, Voice::Organ, {timeOf(bar, e * 4 + 2), double(n), step * 1.2, 0.08, 0.15});
            break;
        case 2:
            for (int st = 0; st < 16; st += 2) {
                int n = notes[(st / 2) % notes.size()] + ((st / 2) / notes.size() % 2 ? 12 : 0);
                play(pad, Voice::Bell, {timeOf(bar, st), double(n), step * 1.5, 0.09, st % 4 ? 0.4 : -0.4});
            }
            break;
        default:
            for (int half = 0; half < 2; ++half)
                for (int n : notes) play(pad, Voice::Piano, {timeOf(bar, half * 8), double(n), 8 * step * 0.9, 0.1, -0.1});
            break;
        }

        // Melody: the phrase's tune, with a harmony a third below in choruses.
        if (sec == Section::Intro) continue;
        const auto& tune = sec == Section::Chorus ? chorus : sec == Section::Bridge ? bridgeTune : verse;
        for (const auto& n : tune) {
            if (n.step / 16 != inPhrase) continue;
            double t = timeOf(bar, n.step % 16);
            double midi = s.leadBase + semitonesOf(*s.mode, n.degree);
            double gate = n.length * step * 0.85;
            double vel = n.step % 8 == 0 ? 0.32 : 0.26;
            if (s.hook >= 0) vel *= 1.3;  // a clip's tune leads its mix
            play(lead, leadVoice, {t, midi, gate, vel, -0.15});
            if (sec == Section::Chorus)
                play(lead, leadVoice, {t, s.leadBase + double(semitonesOf(*s.mode, n.degree - 2)), gate, vel * 0.4, 0.35});
        }
    }

    // Ping-pong echo on the melody, a dotted eighth late.
    size_t delay = size_t(std::lround(3 * step * rate));
    for (size_t i = delay; i < frames; ++i) {
        lead.l[i] += 0.28f * lead.r[i - delay];
        lead.r[i] += 0.28f * lead.l[i - delay];
    }

    // Mixdown, peak normalisation and fades.
    std::vector<float> l(frames), r(frames);
    float peak = 1e-6f;
    for (size_t i = 0; i < frames; ++i) {
        l[i] = drums.l[i] + bass.l[i] + pad.l[i] + lead.l[i];
        r[i] = drums.r[i] + bass.r[i] + pad.r[i] + lead.r[i];
        peak = std::max({peak, std::fabs(l[i]), std::fabs(r[i])});
    }
    double gain = 0.89 / peak;
    double fadeIn = 0.005 * rate;
    double fadeOut = std::min(1.5, plan.seconds * 0.1) * rate;
    Pcm pcm;
    pcm.rate = rate;
    pcm.channels = 2;
    pcm.samples.resize(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        double g = gain;
        if (i < fadeIn) g *= i / fadeIn;
        double left = double(frames - 1 - i);
        if (left < fadeOut) g *= 0.5 - 0.5 * std::cos(kPi * left / fadeOut);
        pcm.samples[2 * i] = int16_t(std::lround(std::clamp(l[i] * g, -1.0, 1.0) * 32767));
        pcm.samples[2 * i + 1] = int16_t(std::lround(std::clamp(r[i] * g, -1.0, 1.0) * 32767));
    }
    return pcm;
}

SongPlan songClipPlan(int n) {
    // Tempos step by 0.75 bpm through a permutation, so no two clips share one.
    uint32_t seed = hashName("Songs/s" + std::to_string(n));
    const int tempoRank = (n * 37) % kSongClipCount;
    double bpm = 78 + tempoRank * 0.75;
    double seconds = 12 + (n * 7) % 5;
    SongPlan plan{seed, bpm, seconds};
    // Chords and mode go by tempo: clips close in tempo never share them
    // (the same chords and mode come back only 36 bpm away).
    static const int kModeCycle[6] = {0, 1, 3, 2, 5, 4};
    static const int kOtherFamily[6] = {1, 0, 5, 4, 3, 2};
    plan.progression = tempoRank % kAllProgressions;
    plan.mode = kModeCycle[tempoRank % 6];
    // Keys round the circle of fifths and leads in turn: (key, lead) repeats
    // only every 84 clips, and a repeat moves between major and minor.
    plan.keyRoot = (n * 7) % 12;
    plan.lead = n % kLeadCount;
    if (n >= 84) plan.mode = kOtherFamily[kModeCycle[((n - 84) * 37 % kSongClipCount) % 6]];
    // Each clip opens with a motif of its own.
    plan.hook = (n * 41) % kHookCount;
    return plan;
}

SongPlan rhythmSongPlan(int id) {
    uint32_t seed = hashName("ftb" + std::to_string(id));
    double bpm = 88 + ((id * 11) % 35) * 2;
    double seconds = 60 + (id * 17) % 30;
    return {seed, bpm, seconds};
}

} // namespace assetgen
