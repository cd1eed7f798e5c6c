// The audio device of the app: SDL pulls the mixer from its audio thread.
// Headless runs open no device and use Mixer::driveByClock() instead.
#pragma once

namespace ostrel::audio {

// Opens the default output device and starts pulling the mixer; the mixer
// takes the device's rate and channels. False (and a log line) when there is
// no usable device; the caller may then drive the mixer by the clock.
bool openDevice();
void closeDevice();
bool deviceOpen();

}  // namespace ostrel::audio
