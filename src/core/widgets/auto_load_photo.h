// A photo fetched over HTTP into an image, with a loading overlay while it
// comes and a failure overlay after a network or HTTP error; a tap then
// tries again. ClickCallViewFull sends "ViewFullPhoto" with the photo
// (a std::shared_ptr<render::Texture>) to _FullTargetOBJ.
#pragma once
#include <memory>
#include <string>

#include "core/widgets/event.h"
#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"
#include "platform/engine/task.h"
#include "platform/net/http.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"

namespace ostrel {

class AutoLoadPhoto : public Behaviour<AutoLoadPhoto, "AutoLoadPhoto"> {
public:
    std::string theURL;
    bool runOnEnable = false;
    bool reloadWhenTap = false;  // true only after a failure
    Event evWhenStart, evWhenSuccess, evWhenLoadFail;
    Ref<GameObject> ctnLoading, ctnFail;
    Ref<ui::Image> thePhoto;
    std::shared_ptr<render::Texture> theTexture2D;
    std::shared_ptr<render::Sprite> loadSprite;
    bool reRatioAfterLoad = false;
    Ref<GameObject> fullTargetOBJ;
    std::string viewFullMSG = "ViewFullPhoto";

    void awake() override;
    void onEnable() override;

    void CallToLoadPhoto(const std::string& theLink, bool andReshapeRatio);
    // Forgets the picture shown; loading another address does it by itself.
    void ClearPhoto();
    void CallToShowSprite(std::shared_ptr<render::Texture> nTXT, bool andReshapeRatio);
    void TapOnReload();
    void ClickCallViewFull();

    bool loading() const;

    template <class F>
    void fields(F& f) {
        f.computed("loading", [this] { return loading() ? std::string("true") : std::string("false"); });
        f.computed("photoWidth", [this] { return std::to_string(theTexture2D ? theTexture2D->width() : 0); });
        f.computed("photoHeight", [this] { return std::to_string(theTexture2D ? theTexture2D->height() : 0); });
        f.field("theURL", theURL);
        f.field("_ReloadWhenTap", reloadWhenTap);
        f.refs(ctnLoading, ctnFail, thePhoto, fullTargetOBJ);
    }

private:
    Task load();
    void startLoad();
    void showImage(std::shared_ptr<render::Texture> tex);
    SequenceId loadSeq_ = 0;
    net::RequestPtr request_;
};

}  // namespace ostrel
