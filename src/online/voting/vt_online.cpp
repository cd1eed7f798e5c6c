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

const std::string VTControl::_DBRootFolder = "Ostrel_Voting";
const std::string VTControl::_DBSongFolder = "Best_Song";
const std::string VTControl::_DBMVFolder = "Best_MV";
const std::string VTControl::_DBPhotoPrefix = "Best_Photo_";
const std::string VTControl::versionCheckKey = "MinimumVersion";
const std::string VTControl::kAndroidStoreUrl = "https://play.google.com/store/apps/details?id=com.ostrel.game";
const std::string VTControl::kAppStoreUrl = "https://apps.apple.com/app/ostrel-game/id1530000000";

namespace {

const char* kConnectionError = "Connection Error";

std::string storeAddress() {
#if defined(__ANDROID__)
    return VTControl::kAndroidStoreUrl;
#else
    return VTControl::kAppStoreUrl;
#endif
}

}  // namespace

rtdb::Reference VTControl::chartNode() const {
    std::string node = _DBSongFolder;  // also for a field without a node of its own
    if (CurrentField == FieldOfVoting::BestMV) node = _DBMVFolder;
    if (CurrentField == FieldOfVoting::BestPhoto) node = _DBPhotoPrefix + std::to_string(_PickedMember);
    return rtdb::root().child(_DBRootFolder).child(node);
}

void VTControl::offerInterstitial() {
    if (AdsNetwork* ads = _AMA.get()) ads->callShowAd(0);
}

// ---- Version check ----

Task VTControl::CheckOnStart() {
    hideAll();
    if (_Loading) _Loading->setActive(true);
    rtdb::TaskPtr read = rtdb::root().child(_DBRootFolder).child(versionCheckKey).get();
    co_await waitFor(read);
    if (_Loading) _Loading->setActive(false);

    std::optional<int> minimum;
    if (read->isCompleted()) {
        // No stored minimum lets every version in.
        minimum = read->value().is_null() ? std::optional<int>(0) : decimalInteger(read->value());
        if (!minimum) log::warn("voting: the minimum version " + net::briefJson(read->value()) + " is no integer");
    }
    if (!minimum) {
        Dialogs::show(kConnectionError, "This feature require internet connection. Please check and try again",
                      {"Try again", "Quit"}, [this](int b) {
                          if (b == 0)
                              startSequence(CheckOnStart());
                          else
                              ShowTheMainMenu();
                      });
        co_return;
    }
    if (tempSave::_CurrentAppVersion < *minimum) {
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
    if (!initDone_) RunInit();
    ShowTheMainMenu();
}

void VTControl::RunInit() {
    initDone_ = true;
    _AMA = AdsNetwork::find();
    mvRead_ = false;
    _LibOfMV.clear();
    photosRead_ = {};
    for (auto& l : _LibOfMemberPhoto) l.clear();

    GameObject* container = _ChartContentContainer.get();
    if (!container || !_PRFCharItem) return;
    for (int i = 0; i < topAmount; ++i) {
        GameObject* item = _PRFCharItem->clone(container);
        item->setName("POSITION " + std::to_string(i));
        item->setActive(false);
        auto* c = item->get<VTChartItem>();
        if (!c) continue;
        for (auto* loader : {c->_MVThumb.get(), c->_PhotoThumb.get()})
            if (loader) {
                loader->_FullTargetOBJ = &gameObject();
                bindPhotoButtons(loader);
            }
        _ChartPoolObjects.emplace_back(c);
    }
}

// ---- Vote upload ----

Task VTControl::AnalysisTheRanking() {
    if (_UploadingVotes) _UploadingVotes->setActive(true);
    co_await endOfFrame();

    std::vector<int> entrants;
    for (const auto& c : _AllParti) entrants.push_back(c.myVotingID);
    auto upload = std::make_shared<VoteUpload>(chartNode(), entrants, bracket.records());
    co_await waitFor(upload);
    uploadAttempts_ = upload->attempts();
    if (!upload->succeeded()) {
        uploadFailed(upload->contended());
        co_return;
    }
    for (auto& c : _AllParti) {
        auto it = upload->ratings().find(c.myVotingID);
        if (it != upload->ratings().end()) c.myCurrentELO = it->second;
    }
    uploaded_ = true;
    if (_UploadingVotes) _UploadingVotes->setActive(false);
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
    Dialogs::show(title, message, {"Try again", "Skip"}, [this](int b) {
                      if (b == 0) startSequence(AnalysisTheRanking());
                  });
    if (_UploadingVotes) _UploadingVotes->setActive(false);
    offerInterstitial();
}

// ---- Chart ----

void VTControl::ClickViewChart() {
    if (!versionAccepted_) {
        startSequence(CheckOnStart());
        return;
    }
    if (CurrentField == FieldOfVoting::BestMV) mvList();
    if (CurrentField == FieldOfVoting::BestPhoto) photoList(_PickedMember);
    startSequence(RunViewChart());
}

Task VTControl::RunViewChart() {
    hideAll();
    if (_CTNChart) _CTNChart->setActive(true);
    if (_Loading) _Loading->setActive(true);
    rtdb::TaskPtr query = chartNode().orderByValue().limitToLast(topAmount).get();
    co_await waitFor(query);

    if (!query->isCompleted()) {
        if (_Loading) _Loading->setActive(false);
        Dialogs::show(kConnectionError, "Fail to retrieve the chart. Please check your connection and try again",
                      {"Try again", "Cancel"}, [this](int b) {
                          if (b == 0)
                              startSequence(RunViewChart());
                          else
                              ShowTheMainMenu();
                      });
        co_return;
    }
    std::vector<ChartRow> rows = chartRows(query->children(), listLength());
    if (rows.empty()) {
        if (_Loading) _Loading->setActive(false);
        Dialogs::show("EMPTY", "No vote found yet!", {"OK"});
        ShowTheMainMenu();
        co_return;
    }
    ShowChartRows(rows);
}

std::string VTControl::chartTitle() const {
    if (CurrentField == FieldOfVoting::BestMV) return "OSTREL BEST MUSIC VIDEOs";
    if (CurrentField == FieldOfVoting::BestPhoto) return "BEST " + _NameOfMembers[_PickedMember] + "'s PHOTO";
    return "OSTREL BEST SONGs";
}

void VTControl::ShowChartRows(const std::vector<ChartRow>& rows) {
    int type = CurrentField == FieldOfVoting::BestMV ? 1 : CurrentField == FieldOfVoting::BestPhoto ? 2 : 0;
    if (GameObject* c = _ChartContentContainer.get())
        if (auto* grid = c->get<ui::GridLayout>()) {
            static const Vec2 cell[3] = {{480, 100}, {320, 175}, {180, 270}};
            static const Vec2 gap[3] = {{0, 20}, {10, 90}, {10, 60}};
            static const int cols[3] = {1, 2, 3};
            grid->cellSize = cell[type];
            grid->spacing = gap[type];
            grid->constraint = ui::GridLayout::Constraint::FixedColumnCount;
            grid->constraintCount = cols[type];
        }
    if (_TxtChartTitle) _TxtChartTitle->text = chartTitle();
    for (auto& item : _ChartPoolObjects)
        if (item) item->gameObject().setActive(false);

    int p = int(std::min<std::size_t>(rows.size(), _ChartPoolObjects.size()));
    for (std::size_t i = rows.size() - std::size_t(p); i < rows.size() && p > 0; ++i, --p) {
        VTChartItem* item = _ChartPoolObjects[std::size_t(p - 1)].get();
        if (!item) continue;
        int id = rows[i].id;
        std::string title, address;
        if (type == 0) title = tempSave::SongList[std::size_t(id)];
        if (type == 1) {
            title = _LibOfMV[std::size_t(id)].title;
            address = services::webPhoto(_LibOfMV[std::size_t(id)].thumbnail);
        }
        if (type == 2) address = services::webPhoto(_LibOfMemberPhoto[_PickedMember][std::size_t(id)]);
        item->gameObject().setActive(true);
        item->ShowMeRight(type, p, title, address);
        item->gameObject().setSiblingIndex(0);
    }
    ui::rebuildLayout(_ChartContentContainer.get());
    if (_ChartScroll) _ChartScroll->setVerticalNormalizedPosition(1);
    if (_Loading) _Loading->setActive(false);
    offerInterstitial();
}

// ---- Full view and saving ----

void VTControl::ViewFullPhoto(const std::shared_ptr<render::Texture>& pTxt) {
    if (!pTxt || pTxt->height() <= 0) return;
    _LoadedTexture2D = pTxt;
    // The photo's own bytes for saving, fetched again from the address its
    // loader used, so the saved file is the photo as served.
    _LoadedPhotoBytes.reset();
    for (auto& item : _ChartPoolObjects)
        if (item)
            for (AutoLoadPhoto* l : {item->_PhotoThumb.get(), item->_MVThumb.get()})
                if (l && l->theTexture2D == pTxt && !l->theURL.empty()) _LoadedPhotoBytes = net::getImage(l->theURL);
    if (ui::Image* img = fullViewPhoto.get()) {
        auto* rt = ui::rectOf(&img->gameObject());
        float h = rt->size().y;
        rt->setWidth(h * float(pTxt->width()) / float(pTxt->height()));
        img->sprite = render::Sprite::whole(pTxt);
        img->sprite->pivot = {0.5f, 0.5f};
        img->color = {1, 1, 1, 1};
    }
    if (_CTNFullPhoto) _CTNFullPhoto->setActive(true);
}

void VTControl::CloseTheFullPhoto() {
    if (_CTNFullPhoto) _CTNFullPhoto->setActive(false);
}

void VTControl::ClickSaveThePhoto() {
    AdsNetwork* ads = _AMA.get();
    if (!_LoadedTexture2D || !ads || !ads->CheckRewardVideo()) {
        Dialogs::show("OOPs!", "No video available. Please try again later...", {"OK"});
        return;
    }
    ads->_GetRewardOBJ = &gameObject();
    ads->PlayRewardVideo();
}

void VTControl::WatchRewardSuccess() {
    if (!_LoadedTexture2D) return;
    // The gallery takes what follows the last dot as an extension; the dots
    // of the name stay when it has one.
    std::string name = "Z.O.R.I Game " + MyUtils::TimeMomentString() + ".jpg";
    std::optional<std::filesystem::path> saved;
    if (_LoadedPhotoBytes && _LoadedPhotoBytes->succeeded()) {
        auto b = _LoadedPhotoBytes->bytes();
        saved = utility::saveBytesToGallery(std::vector<std::uint8_t>(b.begin(), b.end()), name);
    } else {
        // Not fetched (yet): the picture as shown, encoded as JPEG.
        saved = utility::saveToGallery(_LoadedTexture2D->pixels(), name);
    }
    if (saved)
        Dialogs::show("Successful", "Saved in your gallery", {"OK"});
    else
        Dialogs::show("Error", "Got error when saving photo. Please try again", {"OK"});
}

}  // namespace ostrel::voting
