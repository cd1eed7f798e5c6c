/*
 * Fills a song row and forwards its tap; SetMeUp has to run first, because ClickMe sends the
 * stored id to cControl and does nothing while that is unset.
 */
#include "games/music/feel_the_beat/ftb_citem.h"

#include "games/music/feel_the_beat/ftb_control.h"

namespace ostrel {

void FTBCItem::SetMeUp(int theID, const std::string& sName, int sCost, FTBControl* ctrl) {
    myID = theID;
    if (myTitle) myTitle->text = sName;
    if (myPrice) myPrice->text = std::to_string(sCost);
    cControl = ctrl;
}

void FTBCItem::ChangeTheSongStatus(bool avai) {
    if (icPlay) icPlay->setActive(avai);
    if (icDown) icDown->setActive(!avai);
    if (priceTag) priceTag->setActive(!avai);
}

void FTBCItem::ClickMe() {
    if (cControl) cControl->PickASong(myID);
}

}  // namespace ostrel
