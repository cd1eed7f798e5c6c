/*
 * Forwards the screens' common requests to the preference store, the scene and resource loaders,
 * the browser and the shuffles. Integer and text writes pass through updateSaveInt and
 * UpdateSaveString, which set and then flush; the star results are built on the integer pair. The
 * data folder and the advert counter live in memory and start afresh with each run. The level-game
 * table joins a game number to its progress key and stage count, so screens can look them up
 * together.
 */
#include "core/save/my_utils.h"

#include <array>

#include "core/save/local_date.h"
#include "core/save/randomize_global.h"
#include "core/save/temp_save.h"
#include "core/save/time_stamp.h"
#include "platform/audio/clip.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/prefs/store.h"
#include "platform/utility/browser.h"

namespace ostrel {

// --- save wrappers -------------------------------------------------------

int MyUtils::getSaveInt(const std::string& theKey, int defValue) {
    return prefs::current().getInt(theKey, defValue);
}
// The flush follows the set so that the value does not depend on a later save if the app is closed
// right afterwards.
void MyUtils::updateSaveInt(const std::string& theKey, int theVal) {
    prefs::current().setInt(theKey, theVal);
    prefs::current().flush();
}
// Looks at presence alone: a key that holds 0 also reads as true, so writing 0 does not clear a
// flag.
bool MyUtils::getSaveBool(const std::string& theKey) { return prefs::current().has(theKey); }
std::string MyUtils::GetSaveString(const std::string& theKey, const std::string& defValue) {
    return prefs::current().getString(theKey, defValue);
}
void MyUtils::UpdateSaveString(const std::string& theKey, const std::string& theVal) {
    prefs::current().setString(theKey, theVal);
    prefs::current().flush();
}

// --- best stars ----------------------------------------------------------

const std::string MyUtils::bestStarKey = "BestStarOfTheGame";

// The game number is appended to the prefix, so game 4 is kept under "BestStarOfTheGame4"; a game
// with no saved result yields 0.
int MyUtils::GetBestStarOfAGame(int gID) { return getSaveInt(bestStarKey + std::to_string(gID), 0); }
// Overwrites whatever is stored without comparing, so a caller that wants to keep the best result
// has to check GetBestStarOfAGame first.
void MyUtils::SaveBestStar(int gID, int theVal) { updateSaveInt(bestStarKey + std::to_string(gID), theVal); }

namespace {
// Lowest scores for one, two and three stars. Each triple must rise from left to right, because
// the count stops at the first one not reached.
std::array<int, 3> starThresholds(int gID) {
    switch (gID) {
        case 1: case 2: return {10, 25, 60};
        case 4: return {1, 3, 8};
        case 10: return {6, 12, 25};
        case 16: case 29: return {2, 5, 10};
        case 28: return {10, 25, 50};
        case 33: return {8, 15, 40};
        case 35: return {3, 8, 15};
        case 37: return {1, 5, 12};
        case 38: return {10, 60, 260};
        default: return {5, 10, 25};
    }
}
}  // namespace

// Reaching a threshold exactly is enough. For game 4 with {1, 3, 8}, a score of 5 passes 1 and 3
// and stops at 8, giving 2 stars; a score of 0 gives none.
int MyUtils::CalculateBestStar(int gID, int theScore) {
    auto t = starThresholds(gID);
    int stars = 0;
    while (stars < 3 && theScore >= t[static_cast<size_t>(stars)]) ++stars;
    return stars;
}

// --- scenes and links ----------------------------------------------------

void MyUtils::toHome() {
    Resources::releaseUnused();
    // Home is addressed by index 0, while the other scene changes here go by name.
    Scenes::load(0);
}
void MyUtils::replayScene() { Scenes::load(Scenes::activeName()); }
void MyUtils::toAScene(const std::string& scn) { Scenes::load(scn); }
void MyUtils::toURL(const std::string& theURL) { utility::openInSystemBrowser(theURL); }

const std::string MyUtils::kFanPageUrl = "https://www.facebook.com/ostrelgames";
void MyUtils::toFacebook() { utility::openInSystemBrowser(kFanPageUrl); }

// A negative id returns null without touching the resources; id 12 asks for "Songs/s12".
std::shared_ptr<audio::Clip> MyUtils::ASongFromResource(int theID) {
    if (theID < 0) return nullptr;
    return Resources::load<audio::Clip>(tempSave::resourceMusicPrefix + std::to_string(theID));
}

// --- folders, text and dates ---------------------------------------------

namespace {
// A static inside a function is built on first use, so the folder can be read or set at any point
// of start-up. It stays "." until setDataFolder is called.
std::string& dataFolderSlot() {
    static std::string f = ".";
    return f;
}
}  // namespace

void MyUtils::setDataFolder(const std::string& folder) { dataFolderSlot() = folder; }
const std::string& MyUtils::dataFolder() { return dataFolderSlot(); }
// Joined anew on every call, so it follows a later setDataFolder. It just forms the path and does
// not create the folder.
std::string MyUtils::NameOfCacheFolder() { return dataFolderSlot() + "/SavedCache/"; }

// Drops the ASCII digits and keeps everything else, spaces included: "Song 12b" becomes "Song b".
std::string MyUtils::RemoveNumbers(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c < '0' || c > '9') out += c;
    return out;
}

std::string MyUtils::CheckDate() { return localdate::dayString(WallClock::now()); }
std::string MyUtils::TimeMomentString() { return localdate::momentString(WallClock::now()); }
std::string MyUtils::TimeStampNow() { return timestamp::toText(WallClock::now()); }

// An absent key gives null silently, while text that does not parse gives null with a warning. The
// caller sees no difference between the two.
std::optional<WallClock::TimePoint> MyUtils::ReadTimeStamp(const std::string& theKey) {
    if (!getSaveBool(theKey)) return std::nullopt;
    auto t = timestamp::fromText(GetSaveString(theKey, ""));
    if (!t) log::warn("stored time stamp under '" + theKey + "' does not parse; treated as absent");
    return t;
}

void MyUtils::debugOnEditor(const std::string& notes) { log::debug(notes); }

// --- adverts and shuffles ------------------------------------------------

int MyUtils::chanceToShowAd = 0;
const int MyUtils::adShowSteps = 3;

// Asking is what advances the counter, so a second call for the same occasion uses up a step.
// Calls 1 and 2 return false, calls 3 and 6 true.
bool MyUtils::ShoudShowTheAd() {
    ++chanceToShowAd;
    return chanceToShowAd % adShowSteps == 0;
}

std::vector<int>& MyUtils::shuffleInt(std::vector<int>& oriArray) { return RandomizeGlobal::ShuffleInt(oriArray); }

// --- level games ---------------------------------------------------------

const std::string MyUtils::prKeyDifferences = "FindDifferencesProgress";
const std::string MyUtils::prKeyEyesNoseLips = "EyesNoseLipsProgress";
const std::string MyUtils::prKeySongWord = "SongWordsGameProgress";
const std::string MyUtils::prKeyFacemash = "FaceMashUpProgress";
const std::string MyUtils::prKeyMemory = "MemoriesProgress";
const std::string MyUtils::prKeyTricky = "ProgressOfTrickyQuest";
const std::string MyUtils::prKeyScene = "MVSceneProgress";
const std::string MyUtils::prKeyNameTag = "NameTagProgress";
const int MyUtils::stageAmountDiffe = 47;
const int MyUtils::stageAmountENL = 108;
const int MyUtils::stageAmountSongWords = 60;
const int MyUtils::stageAmountFacemash = 106;
const int MyUtils::stageAmountMemory = 15;
const int MyUtils::stageAmountTricky = 41;
const int MyUtils::stageAmountScene = 28;
const int MyUtils::stageAmountNameTage = 21;

// Built on the first call and kept for the whole run. The entries point at the key strings above
// instead of copying them.
const std::vector<MyUtils::LevelGame>& MyUtils::levelGames() {
    static const std::vector<LevelGame> games = {
        {18, &prKeyDifferences, stageAmountDiffe}, {24, &prKeyEyesNoseLips, stageAmountENL},
        {25, &prKeySongWord, stageAmountSongWords}, {26, &prKeyFacemash, stageAmountFacemash},
        {27, &prKeyMemory, stageAmountMemory},     {31, &prKeyTricky, stageAmountTricky},
        {34, &prKeyScene, stageAmountScene},       {36, &prKeyNameTag, stageAmountNameTage}};
    return games;
}

// Returns a pointer into the static table, which the caller must not free. Games without levels,
// such as number 4, give null, so test the result.
const MyUtils::LevelGame* MyUtils::levelGame(int gameId) {
    for (auto& g : levelGames())
        if (g.gameId == gameId) return &g;
    return nullptr;
}

}  // namespace ostrel
