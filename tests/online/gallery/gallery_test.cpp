// The photo gallery: its list and pages, and the scene run in-process
// through harness scripts against a real ostrel-server.
#include <gtest/gtest.h>

#include <filesystem>

#include "../../platform/net/server_process.h"
#include "headless_app.h"
#include "online/gallery/gallery_list.h"
#include "online/gallery/glr_control.h"
#include "online/gallery/glr_item.h"
#include "platform/engine/world.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/utility/gallery.h"

namespace ostrel {
namespace {

using gallery::GLRControl;
using gallery::GLRItem;
using ostrel::testing::ServerProcess;

void run(const std::string& script) { test::runScript(script); }

TEST(GalleryList, PhotoAndThumbnailAddressesPerLine) {
    // Each line fills the same index in both lists, even when it has no thumbnail, so one photo id
    // serves for both. The photo is the text before the first separator, or the whole line without
    // one; the thumbnail is what stands between the img tags. The final newline adds no fifth
    // entry.
    auto list = gallery::parseGalleryList(
        "a/p0.jpg_SPLIT_[url=a/p0.jpg][img]a/t0.jpg[/img][/url]\r\n"
        "no separator\n"
        "a/p2.jpg_SPLIT_no image tag\n"
        "a/p3.jpg_SPLIT_x_SPLIT_[img]a/t3.jpg[/img][/url]\n");
    ASSERT_EQ(list.photos.size(), 4u);
    EXPECT_EQ(list.photos[0], "a/p0.jpg");
    EXPECT_EQ(list.thumbnails[0], "a/t0.jpg");
    EXPECT_EQ(list.photos[1], "no separator");
    EXPECT_EQ(list.thumbnails[1], "");
    EXPECT_EQ(list.thumbnails[2], "");
    EXPECT_EQ(list.photos[3], "a/p3.jpg");
    EXPECT_EQ(list.thumbnails[3], "a/t3.jpg");
}

TEST(GalleryList, PagesGoBackInTimeNewestFirst) {
    // The division rounds up: 448 / 18 is 24.9, so 25 pages, and a 19th photo opens a second page.
    EXPECT_EQ(gallery::pagesFor(448, 18), 25);
    EXPECT_EQ(gallery::pagesFor(18, 18), 1);
    EXPECT_EQ(gallery::pagesFor(19, 18), 2);
    EXPECT_EQ(gallery::pagesFor(0, 18), 0);
    // The id works out as total - 1 - page * perPage - slot. Page 24 starts at 447 - 432 = 15 and
    // reaches photo 0 in slot 15; slot 16 gives a negative id, which marks a slot without a photo.
    EXPECT_EQ(gallery::photoIdAt(448, 18, 0, 0), 447);
    EXPECT_EQ(gallery::photoIdAt(448, 18, 24, 0), 15);
    EXPECT_EQ(gallery::photoIdAt(448, 18, 24, 15), 0);
    EXPECT_LT(gallery::photoIdAt(448, 18, 24, 16), 0);
}

class GalleryScene : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.running());
        services::configure(server.base());
        // The saving test counts files in this folder, so it must not hold any from an earlier
        // run.
        utility::setPicturesFolder(ServerProcess::freshDir("gallery-pictures"));
    }
    // Needs a script that has loaded Gallery; it looks the object up on each call because another
    // load builds the scene anew.
    GLRControl* control() { return World::get().find("GLRControl")->get<GLRControl>(); }
    ServerProcess server;
};

TEST_F(GalleryScene, FirstAndLastPagesAndTheButtonsAtTheEnds) {
    // True moves to older photos and false to newer ones. Page 24 has only 16 photos, so its last
    // two slots are hidden. Slot 17 of page 0 shows photo 430, and although 429 exists on the next
    // page the button is off: jumping stays within the page.
    run(R"(load Gallery
wait 2
expect field GLRControl totalPhotoOnline 448
expect field GLRControl pageOptions 25
expect field _GITems[0] _LoadingPhotoID 447
expect count myLoadingSign 0
expect field _GITems[0] thumbWidth 200
expect field _GITems[0] thumbHeight 150
press _GITems[0]
expect inactive ClickJumpToOtherPhoto(false)
expect active ClickJumpToOtherPhoto(true)
wait 2
expect field GLRControl fullPhotoWidth 648
expect field GLRControl fullPhotoHeight 486
press ClickCloseFullPhoto()
choose pDropdown 24
wait 2
expect count myLoadingSign 0
expect field _GITems[0] _LoadingPhotoID 15
expect field _GITems[15] _LoadingPhotoID 0
expect inactive _GITems[16]
expect inactive _GITems[17]
press _GITems[15]
expect inactive ClickJumpToOtherPhoto(true)
press ClickCloseFullPhoto()
choose pDropdown 0
wait 2
press _GITems[17]
expect inactive ClickJumpToOtherPhoto(true)
expect active ClickJumpToOtherPhoto(false)
)");
}

TEST_F(GalleryScene, SavingCostsFifteenCoinsAndNeedsThem) {
    // One coin short, at 14, the save is refused and the coins stay; exactly 15 is enough and
    // leaves 0. Slot 2 of the first page is photo 447 - 2 = 445, the number looked for in the file
    // name below.
    run(R"(set pref CashSave int 14
load Gallery
wait 2
press _GITems[2]
wait 2
press ClickDownloadPhoto()
expect dialog Oops!
dialog 0
expect pref CashSave 14
set pref CashSave int 15
load Gallery
wait 2
press _GITems[2]
wait 2
press ClickDownloadPhoto()
expect dialog Successful
dialog 0
expect pref CashSave 0
expect inactive _CTNPhoto
)");
    int saved = 0;
    // rfind with position 0 matches only at the start of the name, so whatever follows the number
    // is ignored. The refused attempt must not have left a file either.
    for (auto& f : std::filesystem::directory_iterator(utility::picturesFolder()))
        if (f.path().filename().string().rfind("Ostrel 445", 0) == 0) ++saved;
    EXPECT_EQ(saved, 1);
}

// Offline: thumbnails keep their signs, the photo fails with the dialog and
// offers no saving; "Try again" sets the pages up once more, not twice.
TEST_F(GalleryScene, OfflinePhotoFailsWithTheDialogAndTryAgainKeepsThePages) {
    // The network comes back before the dialog is answered, or the retry would fail again. A
    // second setup of the pages would show as more than 25 options.
    run(R"(net off
load Gallery
wait 2
expect count myLoadingSign 18
press _GITems[0]
wait 0.5
expect dialog Connection Error
expect inactive ClickDownloadPhoto()
expect active _LDSign
net on
dialog 0
wait 2
expect nodialog
expect inactive _CTNPhoto
expect field GLRControl pageOptions 25
expect count myLoadingSign 0
press _GITems[0]
wait 2
expect active ClickDownloadPhoto()
)");
}

// The photo shown is the one open now: one asked for before the player
// moved on, or closed the view, never replaces it.
TEST_F(GalleryScene, APhotoThatArrivesLateIsNotShown) {
    run("load Gallery\nwait 2\n");
    GLRControl* gc = control();
    // No frame runs between these two calls, so photo 447 is still on its way when the view moves
    // on to 446.
    gc->AnItemClicked(0);
    gc->ClickJumpToOtherPhoto(true);
    run("wait 2\n");
    EXPECT_EQ(gc->idOfDisplayingFullPhoto, 446);
    // Checked before the comparison, since two null textures would compare equal.
    ASSERT_TRUE(gc->loadedPhoto[446]);
    ASSERT_TRUE(gc->fullPhoto->sprite);
    EXPECT_EQ(gc->fullPhoto->sprite->texture, gc->loadedPhoto[446]);

    gc->AnItemClicked(5);
    gc->ClickCloseFullPhoto();
    run("wait 2\n");
    EXPECT_FALSE(gc->ctnPhoto->activeSelf());
    EXPECT_FALSE(gc->fullPhoto->sprite);
}

TEST_F(GalleryScene, LandscapeThumbnailFitsTheSlotWidth) {
    run("load Gallery\nwait 0.2\n");
    GLRItem* item = control()->giTems[0].get();
    // The 300 x 200 picture is scaled by 150 / 300, which gives 150 x 100 in the square slot.
    ui::rectOf(&item->gameObject())->setSize({150, 150});
    item->ShowThumbnail(render::Texture::solid(300, 200, Color{1, 0, 0, 1}));
    Vec2 size = ui::rectOf(&item->theThumbnail->gameObject())->size();
    EXPECT_FLOAT_EQ(size.x, 150);
    EXPECT_FLOAT_EQ(size.y, 100);
}

}  // namespace
}  // namespace ostrel
