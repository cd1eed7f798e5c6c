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

    std::array<std::string, kToonCount> _NameOfToon;
    std::array<std::shared_ptr<render::Sprite>, kToonCount> _LogoOfToon;
    std::array<std::string, kToonCount> _PrefixFolders;
    std::string _PrefixLink;  // default: the services' webtoon root, ending in "Webtoon/"
    int amountLoadImmediately = 3;
    int readingID = 0;
    std::vector<Ref<VibeToonImage>> _PoolImages;  // the slots "Image0" .. "Image119"
    bool createdImages = false;
    float _SCRWidth = 0;

    // Scene references.
    Ref<ui::Dropdown> _DRPickChap, _DRReadingChap;
    Ref<GameObject> myContainer, _CTNPickChap, _CTNRead, _CTNLoading, _PNPickChap;
    Ref<ui::Image> _ToonLogo;
    Ref<ui::Text> _ToonDisplayName;
    Ref<ui::RectTransform> _SCRContent;
    Ref<ui::ScrollView> _SCRView;  // the scroll view over _SCRContent
    Ref<GameObject> _PRFImage;
    Ref<VibeLazyLoad> _OBJTrigger;
    Ref<GameObject> _BTNNext, _BTNPrev;
    Ref<VibeAds> _ADS;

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
        f.field("_SCRWidth", _SCRWidth);
        f.field("chapter", chapter_);
        f.computed("requested", [this] { return requestedSlots(); });
        f.refs(_PoolImages, _DRPickChap, _DRReadingChap, myContainer, _CTNPickChap, _CTNRead, _CTNLoading,
               _PNPickChap, _ToonLogo, _ToonDisplayName, _SCRContent, _SCRView, _PRFImage, _OBJTrigger, _BTNNext,
               _BTNPrev, _ADS);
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
