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
    for (auto& s : stars)
        if (s) s->setActive(false);
    if (dlCompletion) dlCompletion->setActive(false);
    shownStars = 0;
    badgeShown = false;

    // Every game end offers an interstitial.
    if (auto* ads = AdsNetwork::find()) ads->callShowAd(0.5f);

    if (theHost && !hArts.empty()) theHost->sprite = hArts[Random::range(0, int(hArts.size()))];

    const int gameId = tempSave::playingGame;
    ldbID = tempSave::ldbPrefix + std::to_string(gameId);
    const int best = MyUtils::getSaveInt(ldbID, 0);
    if (bScore) bScore->text = l10n::translate("Over_Best") + ": " + std::to_string(best);

    if (theScore <= 0) {
        if (cScore) cScore->text = l10n::translate("Over_NoScore");
        return;
    }
    if (cScore) cScore->text = l10n::translate("Over_Score") + ": " + std::to_string(theScore);

    const int starCount = MyUtils::CalculateBestStar(gameId, theScore);
    for (int i = 0; i < starCount && i < int(stars.size()); ++i)
        if (stars[i]) stars[i]->setActive(true);
    shownStars = starCount;

    // Only a strictly greater score is a new best; the star key always
    // belongs to the stored best score.
    if (best < theScore) {
        if (bScore) bScore->text = l10n::translate("Over_NewBest");
        MyUtils::SaveBestStar(gameId, starCount);
        MyUtils::updateSaveInt(ldbID, theScore);
        utility::GameServices::reportScore(ldbID, theScore);
    }

    if (starCount >= 2) {
        auto* missions = findService<MissionTracker>(World::get().find(tempSave::dailyMissionName));
        if (missions && missions->AMissionCompleted(gameId)) {
            if (dlCompletion) dlCompletion->setActive(true);
            badgeShown = true;
        }
    }
}

void EndGame::clickLeaderBoard() { utility::GameServices::showLeaderboard(ldbID); }

void EndGame::clickAchive() { utility::GameServices::showAchievements(); }

}  // namespace ostrel
