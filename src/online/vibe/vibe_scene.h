// Builds the "Vibe" scene: a menu with the horoscope and the three
// webtoons, the horoscope panel (VibeHoroscopr), the webtoon reader
// (VibeWebtoon with its pool template and trigger area) and the scene's
// interstitial cadence (VibeAds).
#pragma once

namespace ostrel::vibe {
void buildVibeScene();
}
