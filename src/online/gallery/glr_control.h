// The gallery scene's controller: the packaged photo list, newest first, in
// pages of 18 thumbnails; a tapped thumbnail opens its photo large with
// previous and next; saving the open photo to the device gallery costs 15
// coins. Thumbnails and photos are kept in memory for the visit.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/net/http.h"
#include "platform/render/texture.h"

namespace ostrel {
class FlowerManager;
namespace ui {
class Dropdown;
class Image;
class Text;
}  // namespace ui
}  // namespace ostrel

namespace ostrel::gallery {

class GLRItem;

class GLRControl : public Behaviour<GLRControl, "GLRControl"> {
public:
    static constexpr int iAmountPerPage = 18;
    static constexpr int costDownload = 15;

    int totalPhotoOnline = 448;  // the list's line count once read
    int totalPages = 0;
    std::vector<std::string> pLinks, pThumbs;
    std::vector<std::shared_ptr<render::Texture>> loadedThumbs, loadedPhoto;
    std::array<int, iAmountPerPage> pIDOfCurrentPage{};
    int currentFullPhotoOrder = -1;
    int idOfDisplayingFullPhoto = -1;
    float wForFullPhoto = 0;

    // Scene references.
    std::array<Ref<GLRItem>, iAmountPerPage> giTems;
    Ref<ui::Dropdown> pDropdown;
    Ref<GameObject> loading, ctnGallery, ctnPhoto;
    Ref<ui::Image> fullPhoto;
    Ref<GameObject> ldSign, btnNext, btnPrev, btnSave;
    Ref<ui::Text> costDisplay;
    Ref<FlowerManager> fManager;

    void awake() override;
    void start() override;

    void LoadANewPage();
    void AnItemClicked(int iid);
    void ClickJumpToOtherPhoto(bool toNext);
    void ClickCloseFullPhoto();
    void ClickDownloadPhoto();
    void QuitToHome();

    // The visit's thumbnail cache, for the slots.
    std::shared_ptr<render::Texture> thumbnailOf(int id) const;
    void keepThumbnail(int id, std::shared_ptr<render::Texture> tex);

    template <class F>
    void fields(F& f) {
        f.field("totalPhotoOnline", totalPhotoOnline);
        f.field("totalPages", totalPages);
        f.field("_CurrentFullPhotoOrder", currentFullPhotoOrder);
        f.field("_IDOfDisplayingFullPhoto", idOfDisplayingFullPhoto);
        f.field("wForFullPhoto", wForFullPhoto);
        f.computed("pageOptions", [this] { return pageOptions(); });
        f.computed("fullPhotoWidth", [this] { return fullPhotoSide(0); });
        f.computed("fullPhotoHeight", [this] { return fullPhotoSide(1); });
        f.refs(giTems, pDropdown, loading, ctnGallery, ctnPhoto, fullPhoto, ldSign, btnNext, btnPrev,
               btnSave, costDisplay, fManager);
    }

private:
    std::string pageOptions() const;
    std::string fullPhotoSide(int axis) const;  // width (0) or height (1) of the large photo, rounded
    void SetUp();
    void SetUpPages();
    void openPhoto(int slot);
    Task loadPhoto(int id);
    void showFullPhoto(const std::shared_ptr<render::Texture>& tex);
    void stopPhotoLoad();
    void showNetworkError();
    bool validId(int id) const { return id >= 0 && id < int(loadedPhoto.size()); }

    SequenceId photoSeq_ = 0;
    net::RequestPtr photoRequest_;
    std::vector<std::string> photoBytes_;  // the photo as served, per id, for saving
};

}  // namespace ostrel::gallery
