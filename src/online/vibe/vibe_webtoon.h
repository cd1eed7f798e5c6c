// The webtoon reader of the "Vibe" scene: three webtoons read chapter by
// chapter. A chapter is a column of numbered images on the image server;
// a pool of 120 slots (made once a visit) holds them, the first three load
// at once and every further one when it reaches the trigger area, and the
// first image that does not exist ends the chapter. Every third chapter
// opened offers an interstitial.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "online/vibe/webtoon_list.h"
#include "platform/engine/object.h"
#include "platform/render/texture.h"

namespace ostrel {
class VibeAds;
namespace ui {
class Dropdown;
class Image;
class RectTransform;
class ScrollView;
class Text;
}  // namespace ui
}  // namespace ostrel

namespace ostrel::vibe {

class VibeLazyLoad;
class VibeToonImage;

class VibeWebtoon : public Behaviour<VibeWebtoon, "VibeWebtoon"> {
public:
    static constexpr int kPoolSize = 120;
    static constexpr float kSlotHeight = 200;  // canvas units before its image is there
    // Below this slot number a missing image is a connection problem.
    static constexpr int kFirstEndingSlot = 5;

    std::array<std::string, kToonCount> nameOfToon;
    std::array<std::shared_ptr<render::Sprite>, kToonCount> logoOfToon;
    std::array<std::string, kToonCount> prefixFolders;
    std::string prefixLink;  // default: the services' webtoon root, ending in "Webtoon/"
    int amountLoadImmediately = 3;
    int readingID = 0;
    std::vector<Ref<VibeToonImage>> poolImages;  // the slots "Image0" .. "Image119"
    bool createdImages = false;
    float scrWidth = 0;

    // Scene references.
    Ref<ui::Dropdown> drPickChap, drReadingChap;
    Ref<GameObject> myContainer, ctnPickChap, ctnRead, ctnLoading, pnPickChap;
    Ref<ui::Image> toonLogo;
    Ref<ui::Text> toonDisplayName;
    Ref<ui::RectTransform> scrContent;
    Ref<ui::ScrollView> scrView;  // the scroll view over _SCRContent
    Ref<GameObject> prfImage;
    Ref<VibeLazyLoad> objTrigger;
    Ref<GameObject> btnNext, btnPrev;
    Ref<VibeAds> ads;

    void awake() override;
    void start() override;

    void CallToShow(int tid);
    void WhenPickChap();
    void WhenChangeChap();
    void ClickChangeChap(bool toNext);
    void ClickCloseReader();

    // From the slots.
    void SlotFailed(int slot, bool notFound);
    void RebuildColumn();

    int chapterShown() const { return chapter_; }

    template <class F>
    void fields(F& f) {
        f.field("readingID", readingID);
        f.field("createdImages", createdImages);
        f.field("_SCRWidth", scrWidth);
        f.field("chapter", chapter_);
        f.computed("requested", [this] { return requestedSlots(); });
        f.refs(poolImages, drPickChap, drReadingChap, myContainer, ctnPickChap, ctnRead, ctnLoading,
               pnPickChap, toonLogo, toonDisplayName, scrContent, scrView, prfImage, objTrigger, btnNext,
               btnPrev, ads);
    }

private:
    Task CreatePool();
    void goToPickedChapter();
    void endChapterAt(int slot);
    void showConnectionError();
    std::string requestedSlots() const;  // "0,1,2": the slots asked for since the chapter opened

    int chapter_ = 0;
    bool dialogOpen_ = false;
    SequenceId poolSeq_ = 0;
};

}  // namespace ostrel::vibe
