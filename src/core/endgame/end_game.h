// The end-of-game panel of every score game: offers an interstitial, shows
// the score and the stored best, rates the score in stars, stores and
// reports a new best, and shows the daily-mission badge when the score
// completes one of today's missions. The game number comes from the
// current-game slot (tempSave::playingGame).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrel {

class EndGame : public Behaviour<EndGame, "EndGame"> {
public:
    Ref<ui::Text> cScore;                  // this game's score line
    Ref<ui::Text> bScore;                  // the best-score line
    std::vector<Ref<GameObject>> stars;   // star objects in order, hidden at first
    Ref<GameObject> dlCompletion;         // the daily-mission badge, hidden at first
    Ref<ui::Image> theHost;                // decorative picture
    std::vector<std::shared_ptr<render::Sprite>> hArts;  // pictures theHost may show
    std::string ldbID;                     // "Leaderboard" + game number
    // Called by the game once when it ends, before or while the panel shows.
    void showTheOver(int theScore);
    void clickLeaderBoard();
    void clickAchive();

    // The stars shown by the last showTheOver (harness).
    int shownStars = 0;
    bool badgeShown = false;

    template <class F>
    void fields(F& f) {
        f.field("ldbID", ldbID);
        f.field("shownStars", shownStars);
        f.field("badgeShown", badgeShown);
        f.refs(cScore, bScore, stars, dlCompletion, theHost);
    }
};

}  // namespace ostrel
