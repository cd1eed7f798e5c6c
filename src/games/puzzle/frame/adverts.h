// The interstitial cadences of the level games after their play events.
//
//   puzzle::advertGate();          // the app-wide gate: every third ask
//   puzzle::advertWhenReady();     // an interstitial whenever one is ready
//   puzzle::EverySecondEvent ads;  // the controller's own count from 0
//   ads.count();                   // an advert on the 2nd, 4th, ... event
// Find Differences shows none. Without the advert service nothing shows.
#pragma once

namespace ostrel::puzzle {

// Asks MyUtils::ShoudShowTheAd and, when it answers yes, shows an
// interstitial. Returns whether one was asked for.
bool advertGate();
// Asks for an interstitial now (shown when one is ready).
bool advertWhenReady();

struct EverySecondEvent {
    int chanceToShowAd = 0;
    // Counts one event; asks for an interstitial when the count before it
    // was odd. Returns whether one was asked for.
    bool count();
};

}  // namespace ostrel::puzzle
