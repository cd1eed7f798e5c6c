/*
 * Paints one home card from saved data and passes its tap, with the game number, to the home
 * screen's launcher. Stars and progress are optional parts, each skipped when the card lacks it.
 */
#include "home/home_item.h"

#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "home/home_control.h"

namespace ostrel {

void HomeItem::SetMeUp(int theID, std::shared_ptr<render::Sprite> theIcon) {
    myGameID = theID;
    if (myIcon) myIcon->sprite = std::move(theIcon);

    if (!myStars.empty()) {
        // Stars are computed from a best score stored without them once,
        // then read from their own key.
        const std::string starKey = MyUtils::bestStarKey + std::to_string(theID);
        int count;
        if (MyUtils::getSaveBool(starKey)) {
            count = MyUtils::getSaveInt(starKey, 0);
        } else {
            count = MyUtils::CalculateBestStar(theID, MyUtils::getSaveInt(tempSave::ldbPrefix + std::to_string(theID), 0));
            MyUtils::SaveBestStar(theID, count);
        }
        // With a count of 2, stars 0 and 1 get the earned colour and star 2 the other.
        for (int i = 0; i < int(myStars.size()); ++i)
            if (myStars[i]) myStars[i]->color = i < count ? cForStar[0] : cForStar[1];
        shownStars = count;
    }

    if (stgProgress) {
        // Multiplying before dividing keeps the integer result from collapsing to 0: 3 of 8 stages
        // gives 300 / 8 = 37, with the fraction dropped.
        int percent;
        if (const auto* lg = MyUtils::levelGame(theID))
            percent = MyUtils::getSaveInt(*lg->progressKey, 0) * 100 / lg->stages;
        else
            percent = MyUtils::getSaveInt("", 0) / 100;  // no progress of its own: reads 0%
        stgProgress->text = std::to_string(percent) + "%";
    }
}

void HomeItem::TapOnMe() {
    if (hControl) hControl->pickAGame(myGameID);
}

}  // namespace ostrel
