// One row of the song list: title, price, and a download or a play icon.
// A tap on the row picks its song.
#pragma once
#include <string>

#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"

namespace ostrel {

class FTBControl;

class FTBCItem : public Behaviour<FTBCItem, "FTBCItem"> {
public:
    int myID = -1;
    Ref<ui::Text> myTitle, myPrice;
    Ref<GameObject> icDown, icPlay, priceTag;
    Ref<FTBControl> cControl;

    void SetMeUp(int theID, const std::string& sName, int sCost, FTBControl* ctrl);
    // Downloaded: the play icon; otherwise the download icon and the price.
    void ChangeTheSongStatus(bool avai);
    void ClickMe();

    template <class F>
    void fields(F& f) {
        f.field("myID", myID);
        f.refs(cControl, myTitle, myPrice, icDown, icPlay, priceTag);
    }
};

}  // namespace ostrel
