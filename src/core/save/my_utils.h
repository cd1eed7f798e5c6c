// Static helpers that every screen uses: the save wrappers over the
// preference store, best stars, scene changes, dates, shuffles and the
// level games' progress keys.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/clock.h"

namespace ostrel {
namespace audio {
class Clip;
}

struct MyUtils {
    // Save wrappers. Every write is flushed at once; an absent key yields the
    // caller's default; flags are written as 100 and tested by presence.
    static int getSaveInt(const std::string& theKey, int defValue);
    static void updateSaveInt(const std::string& theKey, int theVal);
    static bool getSaveBool(const std::string& theKey);
    static std::string GetSaveString(const std::string& theKey, const std::string& defValue);
    static void UpdateSaveString(const std::string& theKey, const std::string& theVal);

    static const std::string bestStarKey;  // "BestStarOfTheGame"
    static int GetBestStarOfAGame(int gID);
    static void SaveBestStar(int gID, int theVal);
    static int CalculateBestStar(int gID, int theScore);

    // Scene changes and links.
    static void toHome();
    static void replayScene();
    static void toAScene(const std::string& scn);
    static void toURL(const std::string& theURL);
    static void toFacebook();
    static const std::string kFanPageUrl;

    // The packaged song clip "Songs/s" + theID; null when there is none.
    static std::shared_ptr<audio::Clip> ASongFromResource(int theID);

    static std::string NameOfCacheFolder();  // data folder + "/SavedCache/"
    static void setDataFolder(const std::string& folder);
    static const std::string& dataFolder();

    static std::string RemoveNumbers(const std::string& text);
    static std::string CheckDate();         // "yyyyMMdd", local
    static std::string TimeMomentString();  // "yyyyMMdd HH:mm:ss", local
    // A moment as stored under the time-stamp keys, and back (null when the
    // stored text does not parse).
    static std::string TimeStampNow();
    static std::optional<WallClock::TimePoint> ReadTimeStamp(const std::string& theKey);
    static void debugOnEditor(const std::string& notes);

    // Interstitial cadence: true on every third call of a run.
    static int chanceToShowAd;
    static const int adShowSteps;
    static bool ShoudShowTheAd();

    static std::vector<int>& shuffleInt(std::vector<int>& oriArray);  // in place; returns the same list

    // Level games: progress keys and stage counts.
    static const std::string prKeyDifferences, prKeyEyesNoseLips, prKeySongWord, prKeyFacemash,
        prKeyMemory, prKeyTricky, prKeyScene, prKeyNameTag;
    static const int stageAmountDiffe, stageAmountENL, stageAmountSongWords, stageAmountFacemash,
        stageAmountMemory, stageAmountTricky, stageAmountScene, stageAmountNameTage;
    struct LevelGame {
        int gameId;
        const std::string* progressKey;
        int stages;
    };
    // The eight level games, for the home screen's stage percentage.
    static const std::vector<LevelGame>& levelGames();
    static const LevelGame* levelGame(int gameId);
};

}  // namespace ostrel
