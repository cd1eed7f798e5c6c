// The voting scene online: the version check when the scene starts, the
// one-time set-up, sending a tournament's outcome to the chart, the chart's
// top 20 and the full view of a chart photo with saving after a video.
#include <charconv>
#include <filesystem>

#include "core/ads/ads_network.h"
#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "online/voting/photo_buttons.h"
#include "online/voting/vote_upload.h"
#include "online/voting/vt_chart_item.h"
#include "online/voting/vt_control.h"
#include "platform/audio/audio.h"
#include "platform/engine/log.h"
#include "platform/net/http.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/utility/browser.h"
#include "platform/utility/dialogs.h"
#include "platform/utility/gallery.h"

namespace ostrel::voting {

using utility::Dialogs;

// These names form the database paths, such as Ostrel_Voting/Best_Song. Changing one points this
// build at another node than the one holding the existing votes.
const std::string VTControl::dbRootFolder = "Ostrel_Voting";
const std::string VTControl::dbSongFolder = "Best_Song";
const std::string VTControl::dbmvFolder = "Best_MV";
const std::string VTControl::dbPhotoPrefix = "Best_Photo_";
const std::string VTControl::versionCheckKey = "MinimumVersion";
const std::string VTControl::kAndroidStoreUrl = "https://play.google.com/store/apps/details?id=com.ostrel.game";
const std::string VTControl::kAppStoreUrl = "https://apps.apple.com/app/ostrel-game/id1530000000";

namespace {

const char* kConnectionError = "Connection Error";

// Chosen when compiling: every build that is not for Android gets the App Store address.
std::string storeAddress() {
#if defined(__ANDROID__)
    return VTControl::kAndroidStoreUrl;
#else
    return VTControl::kAppStoreUrl;
#endif
}

}  // namespace

// Gives the node that both the upload and the chart use, so votes are read back from where they
// were sent. Each member has a photo chart of their own: pickedMember 3 leads to
// Ostrel_Voting/Best_Photo_3.
rtdb::Reference VTControl::chartNode() const {
    std::string node = dbSongFolder;  // also for a field without a node of its own
    if (CurrentField == FieldOfVoting::BestMV) node = dbmvFolder;
    if (CurrentField == FieldOfVoting::BestPhoto) node = dbPhotoPrefix + std::to_string(pickedMember);
    return rtdb::root().child(dbRootFolder).child(node);
}

// Does nothing until RunInit has looked up the ads object.
void VTControl::offerInterstitial() {
    if (AdsNetwork* ads = ama.get()) ads->callShowAd(0);
}

// ---- Version check ----

Task VTControl::CheckOnStart() {
    // Everything is hidden while the minimum version is read, so no button of the scene's panels
    // can be used before the answer. Each way out ends in the main menu or in a dialog that leads
    // there or asks again.
    hideAll();
    if (loading) loading->setActive(true);
    rtdb::TaskPtr read = rtdb::root().child(dbRootFolder).child(versionCheckKey).get();
    co_await waitFor(read);
    if (loading) loading->setActive(false);

    // Stays empty both when the read fails and when the stored value is not an integer, so the two
    // cases share the dialog below. A missing value counts as 0 and passes.
    std::optional<int> minimum;
    if (read->isCompleted()) {
        // No stored minimum lets every version in.
        minimum = read->value().is_null() ? std::optional<int>(0) : decimalInteger(read->value());
        if (!minimum) log::warn("voting: the minimum version " + net::briefJson(read->value()) + " is no integer");
    }
    if (!minimum) {
        // Quitting shows the menu but leaves versionAccepted_ as it was. While it is false,
        // CallTheVoting and ClickViewChart run this check again instead of going on.
        Dialogs::show(kConnectionError, "This feature require internet connection. Please check and try again",
                      {"Try again", "Quit"}, [this](int b) {
                          if (b == 0)
                              startSequence(CheckOnStart());
                          else
                              ShowTheMainMenu();
                      });
        co_return;
    }
    // The minimum itself is accepted: with a minimum of 12, version 12 passes and 11 is refused.
    if (tempSave::currentAppVersion < *minimum) {
        versionAccepted_ = false;
        Dialogs::show("Update require!", "This feature require a newer version. Please update the app",
                      {"Update", "Quit"}, [this](int b) {
                          if (b == 0) {
                              utility::openInSystemBrowser(storeAddress());
                              // The scene stays refused until the app is updated.
                              startSequence(CheckOnStart());
                          } else {
                              ShowTheMainMenu();
                          }
                      });
        co_return;
    }
    versionAccepted_ = true;
    // Once only, because RunInit clones the chart items and a second run would add twenty more to
    // the pool.
    if (!initDone_) RunInit();
    ShowTheMainMenu();
}

void VTControl::RunInit() {
    initDone_ = true;
    ama = AdsNetwork::find();
    // Drops the lists along with their flags, so mvList and photoList read them again on next use.
    // Clearing a list alone would leave it empty for good.
    mvRead_ = false;
    libOfMV.clear();
    photosRead_ = {};
    for (auto& l : libOfMemberPhoto) l.clear();

    GameObject* container = chartContentContainer.get();
    // Without the container or the template the pool stays empty, and ShowChartRows then shows a
    // title and no rows.
    if (!container || !prfCharItem) return;
    for (int i = 0; i < topAmount; ++i) {
        GameObject* item = prfCharItem->clone(container);
        item->setName("POSITION " + std::to_string(i));
        // Items wait hidden until ShowChartRows has a row for them.
        item->setActive(false);
        auto* c = item->get<VTChartItem>();
        if (!c) continue;
        for (auto* loader : {c->mvThumb.get(), c->photoThumb.get()})
            if (loader) {
                // The loader's target is this object, which registered the ViewFullPhoto message
                // in awake.
                loader->fullTargetOBJ = &gameObject();
                bindPhotoButtons(loader);
            }
        // The pool's order is the chart's order: index 0 serves place 1 and index 19 place 20.
        chartPoolObjects.emplace_back(c);
    }
}

// ---- Vote upload ----

Task VTControl::AnalysisTheRanking() {
    // Sends the finished tournament to the chart and takes over the new ratings. It reads allParti
    // and the bracket without changing the records, so "Try again" sends the same outcome once
    // more.
    if (uploadingVotes) uploadingVotes->setActive(true);
    co_await endOfFrame();

    std::vector<int> entrants;
    for (const auto& c : allParti) entrants.push_back(c.myVotingID);
    // Held by a shared pointer because its attempts, outcome and ratings are read after the wait.
    auto upload = std::make_shared<VoteUpload>(chartNode(), entrants, bracket.records());
    co_await waitFor(upload);
    // Stored before the outcome is looked at, so a failed upload leaves its number of attempts
    // too.
    uploadAttempts_ = upload->attempts();
    if (!upload->succeeded()) {
        uploadFailed(upload->contended());
        co_return;
    }
    for (auto& c : allParti) {
        auto it = upload->ratings().find(c.myVotingID);
        // An entrant missing from the returned ratings keeps the value it had, which is defELO for
        // a new one.
        if (it != upload->ratings().end()) c.myCurrentELO = it->second;
    }
    uploaded_ = true;
    if (uploadingVotes) uploadingVotes->setActive(false);
    offerInterstitial();
}

void VTControl::uploadFailed(bool contended) {
    // A chart that kept changing under every attempt is no fault of the
    // player's connection, and the dialog says so.
    const char* title = contended ? "Chart busy" : kConnectionError;
    const char* message =
        contended ? "Many players are sending their votes right now. Please click Try Again in a moment.\nOr you "
                    "can choose skip - your point of view will not affect the idol ranking chart."
                  : "Can not connect to network to submit you votings. Please check your internet connection and "
                    "click Try Again.\nOr you can choose skip - your point of view will not affect the idol ranking "
                    "chart.";
    // Only "Try again" has an effect. "Skip" closes the dialog, and the votes stay unsent.
    Dialogs::show(title, message, {"Try again", "Skip"}, [this](int b) {
                      if (b == 0) startSequence(AnalysisTheRanking());
                  });
    if (uploadingVotes) uploadingVotes->setActive(false);
    offerInterstitial();
}

// ---- Chart ----

void VTControl::ClickViewChart() {
    if (!versionAccepted_) {
        startSequence(CheckOnStart());
        return;
    }
    // The chart needs the lists for its length, titles and pictures, and it can be opened without
    // a field having been picked since RunInit emptied them. The song list needs no loading.
    if (CurrentField == FieldOfVoting::BestMV) mvList();
    if (CurrentField == FieldOfVoting::BestPhoto) photoList(pickedMember);
    startSequence(RunViewChart());
}

Task VTControl::RunViewChart() {
    hideAll();
    if (ctnChart) ctnChart->setActive(true);
    if (loading) loading->setActive(true);
    // Ordering by value is ascending, so the last twenty are the highest ratings, with the best
    // one at the end.
    rtdb::TaskPtr query = chartNode().orderByValue().limitToLast(topAmount).get();
    co_await waitFor(query);

    if (!query->isCompleted()) {
        if (loading) loading->setActive(false);
        Dialogs::show(kConnectionError, "Fail to retrieve the chart. Please check your connection and try again",
                      {"Try again", "Cancel"}, [this](int b) {
                          if (b == 0)
                              startSequence(RunViewChart());
                          else
                              ShowTheMainMenu();
                      });
        co_return;
    }
    // ShowChartRows uses each row's id as an index without checking it, so the length goes along
    // here for the ids to be held against the list.
    std::vector<ChartRow> rows = chartRows(query->children(), listLength());
    if (rows.empty()) {
        if (loading) loading->setActive(false);
        Dialogs::show("EMPTY", "No vote found yet!", {"OK"});
        ShowTheMainMenu();
        co_return;
    }
    // The loading panel is still on at this point; ShowChartRows turns it off when the rows are in
    // place.
    ShowChartRows(rows);
}

// A field without a chart of its own gets the song title, in line with the node chartNode falls
// back to.
std::string VTControl::chartTitle() const {
    if (CurrentField == FieldOfVoting::BestMV) return "OSTREL BEST MUSIC VIDEOs";
    if (CurrentField == FieldOfVoting::BestPhoto) return "BEST " + nameOfMembers[pickedMember] + "'s PHOTO";
    return "OSTREL BEST SONGs";
}

void VTControl::ShowChartRows(const std::vector<ChartRow>& rows) {
    int type = CurrentField == FieldOfVoting::BestMV ? 1 : CurrentField == FieldOfVoting::BestPhoto ? 2 : 0;
    if (GameObject* c = chartContentContainer.get())
        if (auto* grid = c->get<ui::GridLayout>()) {
            // The three tables are indexed by type: songs in one wide column, videos in two,
            // photos in three with upright cells.
            static const Vec2 cell[3] = {{480, 100}, {320, 175}, {180, 270}};
            static const Vec2 gap[3] = {{0, 20}, {10, 90}, {10, 60}};
            static const int cols[3] = {1, 2, 3};
            grid->cellSize = cell[type];
            grid->spacing = gap[type];
            grid->constraint = ui::GridLayout::Constraint::FixedColumnCount;
            grid->constraintCount = cols[type];
        }
    if (txtChartTitle) txtChartTitle->text = chartTitle();
    // A shorter chart than the last one must not leave old rows visible.
    for (auto& item : chartPoolObjects)
        if (item) item->gameObject().setActive(false);

    int p = int(std::min<std::size_t>(rows.size(), chartPoolObjects.size()));
    // Rows come lowest first while places count from the top, so i goes up as p goes down. With 3
    // rows, rows[0] becomes place 3 in pool item 2 and rows[2] place 1 in item 0. With more rows
    // than items, the lowest rated ones are skipped.
    for (std::size_t i = rows.size() - std::size_t(p); i < rows.size() && p > 0; ++i, --p) {
        VTChartItem* item = chartPoolObjects[std::size_t(p - 1)].get();
        if (!item) continue;
        int id = rows[i].id;
        std::string title, address;
        if (type == 0) title = tempSave::SongList[std::size_t(id)];
        if (type == 1) {
            title = libOfMV[std::size_t(id)].title;
            address = services::webPhoto(libOfMV[std::size_t(id)].thumbnail);
        }
        if (type == 2) address = services::webPhoto(libOfMemberPhoto[pickedMember][std::size_t(id)]);
        item->gameObject().setActive(true);
        item->ShowMeRight(type, p, title, address);
        // Each item goes to the front in turn. The best row is handled last, so it ends up first
        // and the hidden items fall behind the shown ones.
        item->gameObject().setSiblingIndex(0);
    }
    ui::rebuildLayout(chartContentContainer.get());
    if (chartScroll) chartScroll->setVerticalNormalizedPosition(1);
    if (loading) loading->setActive(false);
    offerInterstitial();
}

// ---- Full view and saving ----

void VTControl::ViewFullPhoto(const std::shared_ptr<render::Texture>& pTxt) {
    // A height of zero would make the division for the width below meaningless.
    if (!pTxt || pTxt->height() <= 0) return;
    loadedTexture2D = pTxt;
    // The photo's own bytes for saving, fetched again from the address its
    // loader used, so the saved file is the photo as served.
    loadedPhotoBytes.reset();
    // The loader is found by the identity of its texture, not by its content. If none matches,
    // loadedPhotoBytes stays empty and saving falls back to the pixels.
    for (auto& item : chartPoolObjects)
        if (item)
            for (AutoLoadPhoto* l : {item->photoThumb.get(), item->mvThumb.get()})
                if (l && l->theTexture2D == pTxt && !l->theURL.empty()) loadedPhotoBytes = net::getImage(l->theURL);
    if (ui::Image* img = fullViewPhoto.get()) {
        auto* rt = ui::rectOf(&img->gameObject());
        float h = rt->size().y;
        // The height stays fixed and the width follows the photo's proportions: a 600 by 1200
        // photo in a view 800 high becomes 400 wide.
        rt->setWidth(h * float(pTxt->width()) / float(pTxt->height()));
        img->sprite = render::Sprite::whole(pTxt);
        img->sprite->pivot = {0.5f, 0.5f};
        img->color = {1, 1, 1, 1};
    }
    if (ctnFullPhoto) ctnFullPhoto->setActive(true);
}

// Hides the view only. The texture and its bytes are kept, so a reward that arrives after closing
// can still save the photo.
void VTControl::CloseTheFullPhoto() {
    if (ctnFullPhoto) ctnFullPhoto->setActive(false);
}

void VTControl::ClickSaveThePhoto() {
    AdsNetwork* ads = ama.get();
    if (!loadedTexture2D || !ads || !ads->CheckRewardVideo()) {
        Dialogs::show("OOPs!", "No video available. Please try again later...", {"OK"});
        return;
    }
    // Set before the video starts, so that the reward is reported to this object, where
    // WatchRewardSuccess does the saving.
    ads->getRewardOBJ = &gameObject();
    ads->PlayRewardVideo();
}

void VTControl::WatchRewardSuccess() {
    // Saving happens here and not in ClickSaveThePhoto, so the file is written only once the
    // reward message has come in.
    if (!loadedTexture2D) return;
    // The gallery takes what follows the last dot as an extension; the dots
    // of the name stay when it has one.
    std::string name = "Z.O.R.I Game " + MyUtils::TimeMomentString() + ".jpg";
    std::optional<std::filesystem::path> saved;
    // The fetch begun in ViewFullPhoto may have failed or still be running. Nothing waits for it:
    // the shown pixels are saved instead.
    if (loadedPhotoBytes && loadedPhotoBytes->succeeded()) {
        auto b = loadedPhotoBytes->bytes();
        saved = utility::saveBytesToGallery(std::vector<std::uint8_t>(b.begin(), b.end()), name);
    } else {
        // Not fetched (yet): the picture as shown, encoded as JPEG.
        saved = utility::saveToGallery(loadedTexture2D->pixels(), name);
    }
    if (saved)
        Dialogs::show("Successful", "Saved in your gallery", {"OK"});
    else
        Dialogs::show("Error", "Got error when saving photo. Please try again", {"OK"});
}

}  // namespace ostrel::voting
