#pragma once
// Pitched voices and drum hits, each rendered straight into a bus.
#include "dsp.h"

namespace assetgen::instruments {

enum class Voice {
    Square,     // hollow lead
    Saw,        // bright lead through a closing filter
    Flute,      // triangle with a slow vibrato
    Piano,      // two-operator FM, electric-piano like
    Pluck,      // plucked string
    Organ,      // three drawbars
    SubBass,    // sine with a touch of overtone
    SawBass,    // filtered saw
    PluckBass,  // plucked low string
    Pad,        // detuned saws, slow attack
    Bell,       // bright FM bell
};

struct Note {
    double start;      // seconds
    double midi;       // pitch as a MIDI note number
    double gate;       // seconds the note is held
    double velocity;   // 0..1
    double pan;        // -1..1
};

void play(dsp::Bus& bus, Voice voice, const Note& note);

// A drum kit's character: tuning and brightness.
struct Kit {
    double kickHz = 50;      // where the kick's sweep lands
    double kickSweep = 120;  // Hz added at the start of the kick
    double snareHz = 190;
    double hatCutoff = 7000;
    bool clap = false;       // clap instead of snare
    uint32_t seed = 1;
};

void kick(dsp::Bus& bus, const Kit& kit, double start, double velocity);
void snare(dsp::Bus& bus, const Kit& kit, double start, double velocity);
void hat(dsp::Bus& bus, const Kit& kit, double start, double velocity, bool open);

} // namespace assetgen::instruments
