#include "core/endgame/end_game.h"

#include "core/ads/ads_network.h"
#include "core/endgame/service_hooks.h"
#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "platform/l10n/l10n.h"
#include "platform/utility/game_services.h"

namespace ostrel {

void EndGame::showTheOver(int theScore) {
    // A replay inside the scene reuses this panel: clear what the last game
    // showed before showing this one's.
    for (auto& s : _Stars)
        if (s) s->setActive(false);
    if (_DLCompletion) _DLCompletion->setActive(false);
    shownStars = 0;
    badgeShown = false;

    // Every game end offers an interstitial.
    if (auto* ads = AdsNetwork::find()) ads->callShowAd(0.5f);

    if (theHost && !hArts.empty()) theHost->sprite = hArts[Random::range(0, int(hArts.size()))];

    const int gameId = tempSave::playingGame;
    ldbID = tempSave::_LDBPrefix + std::to_string(gameId);
    const int best = MyUtils::getSaveInt(ldbID, 0);
    if (bScore) bScore->text = l10n::translate("Over_Best") + ": " + std::to_string(best);

    if (theScore <= 0) {
        if (cScore) cScore->text = l10n::translate("Over_NoScore");
        return;
    }
    if (cScore) cScore->text = l10n::translate("Over_Score") + ": " + std::to_string(theScore);

    const int stars = MyUtils::CalculateBestStar(gameId, theScore);
    for (int i = 0; i < stars && i < int(_Stars.size()); ++i)
        if (_Stars[i]) _Stars[i]->setActive(true);
    shownStars = stars;

    // Only a strictly greater score is a new best; the star key always
    // belongs to the stored best score.
    if (best < theScore) {
        if (bScore) bScore->text = l10n::translate("Over_NewBest");
        MyUtils::SaveBestStar(gameId, stars);
        MyUtils::updateSaveInt(ldbID, theScore);
        utility::GameServices::reportScore(ldbID, theScore);
    }

    if (stars >= 2) {
        auto* missions = findService<MissionTracker>(World::get().find(tempSave::_DailyMissionName));
        if (missions && missions->AMissionCompleted(gameId)) {
            if (_DLCompletion) _DLCompletion->setActive(true);
            badgeShown = true;
        }
    }
}

void EndGame::clickLeaderBoard() { utility::GameServices::showLeaderboard(ldbID); }

void EndGame::clickAchive() { utility::GameServices::showAchievements(); }

}  // namespace ostrel
