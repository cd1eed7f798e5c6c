// One thumbnail slot of the gallery's page: downloads its thumbnail (or
// takes it from the visit's cache), fits it to the slot's width, and opens
// its photo large when tapped.
#pragma once
#include <memory>
#include <string>

#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"
#include "platform/net/http.h"
#include "platform/render/texture.h"

namespace ostrel::ui {
class Image;
}

namespace ostrel::gallery {

class GLRControl;

class GLRItem : public Behaviour<GLRItem, "GLRItem"> {
public:
    Ref<GLRControl> theControl;
    int myIDInGallery = 0;      // slot 0..17
    int loadingPhotoID = -1;   // the photo id it shows
    std::string loadingThumbLink;
    Ref<ui::Image> theThumbnail;
    Ref<GameObject> myLoadingSign;
    bool runningLoadPhoto = false;  // a thumbnail download runs

    void awake() override;

    void TapOnMe();
    // Shows photo thePID's thumbnail; an empty address hides the slot.
    void CallLoadThumbnail(int thePID, const std::string& theLink);
    void StopLoading();
    // Fits a thumbnail to the slot's width, keeping its proportions.
    void ShowThumbnail(const std::shared_ptr<render::Texture>& tex);

    template <class F>
    void fields(F& f) {
        f.field("myIDInGallery", myIDInGallery);
        f.field("_LoadingPhotoID", loadingPhotoID);
        f.field("_LoadingThumbLink", loadingThumbLink);
        f.field("runningLoadPhoto", runningLoadPhoto);
        f.computed("thumbWidth", [this] { return thumbSide(0); });
        f.computed("thumbHeight", [this] { return thumbSide(1); });
        f.refs(theControl, theThumbnail, myLoadingSign);
    }

private:
    std::string thumbSide(int axis) const;  // the thumbnail's width (0) or height (1), rounded
    Task loadThumbnail(int pid, std::string link);
    SequenceId loadSeq_ = 0;
    net::RequestPtr request_;
};

}  // namespace ostrel::gallery
