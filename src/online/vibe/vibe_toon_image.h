// One image slot of the webtoon reader's pool ("Image" + index): it keeps
// its address until the reader or the trigger area asks for it, downloads
// it, and takes the image's proportions at the column's width.
#pragma once
#include <string>

#include "platform/engine/object.h"
#include "platform/net/http.h"

namespace ostrel::ui {
class Image;
class RectTransform;
}

namespace ostrel::vibe {

class VibeWebtoon;

class VibeToonImage : public Behaviour<VibeToonImage, "VibeToonImage"> {
public:
    Ref<VibeWebtoon> wControl;
    Ref<GameObject> myLoading;
    Ref<ui::Image> myPhoto;
    bool loaded = false;
    bool readyToLoad = false;  // an address is set and not yet requested
    std::string myURL;
    int myIDInPool = 0;
    Ref<ui::RectTransform> myRect;

    void awake() override;

    // Forgets the last chapter: its download (if one runs) is cancelled.
    void CallReset();
    void SetInfo(const std::string& theURL);
    // Starts the download when the address is set and not yet requested.
    void CallLoadYourPhoto();
    // Hides the slot; a download in flight is cancelled.
    void CallHide();
    bool requested() const { return requested_; }

    template <class F>
    void fields(F& f) {
        f.field("loaded", loaded);
        f.field("readyToLoad", readyToLoad);
        f.field("myURL", myURL);
        f.field("myIDInPool", myIDInPool);
        f.field("requested", requested_);
        f.refs(wControl, myLoading, myPhoto, myRect);
    }

private:
    Task DownloadPhoto();
    void cancel();
    bool requested_ = false;  // asked for since the last reset
    SequenceId seq_ = 0;
    net::RequestPtr request_;
};

}  // namespace ostrel::vibe
