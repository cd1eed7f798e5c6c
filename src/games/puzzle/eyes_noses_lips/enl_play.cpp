#include "games/puzzle/eyes_noses_lips/enl_play.h"

#include <filesystem>

#include "core/save/my_utils.h"
#include "core/save/randomize_global.h"
#include "games/puzzle/eyes_noses_lips/enl_main.h"
#include "games/puzzle/frame/level_table.h"
#include "games/puzzle/frame/photo_fetch.h"
#include "platform/engine/log.h"
#include "platform/net/http.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"

namespace ostrel {
namespace fs = std::filesystem;

namespace {
const puzzle::ErrorDialogText kConnectionError{"Connection Error", "Fail to load photo", "Try again", "Quit"};
}  // namespace

std::string ENL_Play::cacheFileOf(const std::string& photo) { return MyUtils::NameOfCacheFolder() + photo + ".jpg"; }

void ENL_Play::LoadLevel(int level) {
    ENL_Main* main = enlMain.get();
    if (!main || level < 0 || level >= int(listMap.size()) || level >= int(listAnswer.size())) return;
    // The first time: the bucket folder and the cache folder.
    if (!prepared_) {
        prepared_ = true;
        bucket_ = puzzle::bucketFolder("Puzzles");
        std::error_code ec;
        fs::create_directories(MyUtils::NameOfCacheFolder(), ec);
        if (ec) log::warn("Eyes, Noses, Lips: cannot create the cache folder: " + ec.message());
    }
    enl::RowResult r = enl::parseWindowRow(listMap[size_t(level)]);
    if (!r.row) {
        puzzle::reportBadRow("Eyes, Noses, Lips", level, listMap[size_t(level)], r.why);
        return;
    }
    row_ = *r.row;
    currentLevel = level;
    canTap = false;
    theCorrect = listAnswer[size_t(level)];
    thePhotoName = row_.photo;
    for (auto& o : opts)
        if (GameObject* b = o.get()) b->setActive(true);
    remainOp = int(opts.size());
    main->optionsLeft(remainOp);
    // The window where the row has it; no photo in it until one is read.
    if (GameObject* w = theWindow.get()) {
        tween::kill(w);
        ui::rectOf(w)->setPosition(row_.position).setSize(row_.size);
        w->transform().localRotation = row_.angle;
    }
    if (ui::Image* p = thePhoto.get()) p->gameObject().setActive(false);
    main->flow.fetch(*main, fetchPhoto(row_, !fs::exists(cacheFileOf(row_.photo))));
}

// A photo is read from the cache file; it is downloaded into it first when
// it is not there (or when reading it failed). The download lands under a
// temporary name and takes the cache file's name only when it is whole, so
// a broken download never passes for a cached photo.
Task ENL_Play::fetchPhoto(enl::WindowRow row, bool download) {
    if (ENL_Main* main = enlMain.get()) main->flow.showLoading(true);
    const std::string cacheFile = cacheFileOf(row.photo);
    if (download) {
        storage::Reference file = bucket_.child(enl::photoFileName(row));
        auto address = file.getDownloadUrl();
        co_await waitFor(address);
        if (!address->isCompleted()) {
            failed(file.fullPath() + ": no download address (" + address->error() + ")");
            co_return;
        }
        auto request = net::download(address->url(), cacheFile);
        co_await waitFor(request);
        if (!request->succeeded()) {
            failed(file.fullPath() + ": " + request->error());
            co_return;
        }
    }
    auto texture = render::Texture::fromFile(cacheFile);
    if (!texture) {
        failed(cacheFile + ": not a picture");
        co_return;
    }
    if (ui::Image* p = thePhoto.get()) {
        puzzle::showPhoto(p, texture);
        p->sprite->name = row.photo;
        p->gameObject().setActive(true);
    }
    canTap = true;
    if (ENL_Main* main = enlMain.get()) main->levelIsReady();
}

void ENL_Play::failed(const std::string& why) {
    log::warn("Eyes, Noses, Lips: " + why);
    if (ENL_Main* main = enlMain.get()) main->flow.downloadFailed(*this, kConnectionError, &ENL_Play::ErrorWhenDownload);
}

// "Try again" downloads the photo again, also when it was the cached copy
// that did not read.
void ENL_Play::ErrorWhenDownload(int buttonIndex) {
    ENL_Main* main = enlMain.get();
    if (!main || !main->flow.retryAfterError(buttonIndex)) return;
    main->flow.fetch(*main, fetchPhoto(row_, true));
}

void ENL_Play::UserAnswer(int picked) {
    if (!canTap || picked < 0 || picked >= int(opts.size()) || picked >= int(mems.size())) return;
    GameObject* button = opts[size_t(picked)].get();
    if (button && !button->activeSelf()) return;
    ENL_Main* main = enlMain.get();
    if (mems[size_t(picked)] == theCorrect) {
        canTap = false;
        reveal();
        if (main) main->rightName();
        return;
    }
    hideOption(picked);
    if (main) main->wrongName();
}

// The window opens over the whole photo: back to the centre, upright, and
// as large as the photo frame.
void ENL_Play::reveal() {
    GameObject* w = theWindow.get();
    if (!w) return;
    ui::RectTransform* rt = ui::rectOf(w);
    Vec2 full = rt->parentSize();
    tween::to(w, kMoveSeconds, [rt] { return rt->anchoredPosition; }, [rt](Vec2 v) { rt->setPosition(v); }, Vec2{0, 0})
        .ease(tween::Ease::InOutQuad);
    float angle = w->transform().localRotation;
    // The shorter way round to upright.
    float target = angle > 180 ? 360.f : 0.f;
    tween::rotateLocal(w, kMoveSeconds, target).ease(tween::Ease::InOutQuad);
    tween::resize(w, kGrowSeconds, [rt] { return rt->size(); }, [rt](Vec2 v) { rt->setSize(v); }, full)
        .ease(tween::Ease::InOutQuad);
}

void ENL_Play::hideOption(int k) {
    if (GameObject* b = opts[size_t(k)].get()) b->setActive(false);
    --remainOp;
    if (ENL_Main* main = enlMain.get()) main->optionsLeft(remainOp);
}

void ENL_Play::RemoveOneWrong() {
    std::vector<int> order = RandomizeGlobal::CreatAnSimpleIntArray(int(opts.size()));
    RandomizeGlobal::ShuffleInt(order);
    for (int k : order) {
        GameObject* b = opts[size_t(k)].get();
        if (!b || !b->activeSelf() || k >= int(mems.size()) || mems[size_t(k)] == theCorrect) continue;
        if (sound && helpClip) sound->playOneShot(helpClip);
        hideOption(k);
        return;
    }
}

void ENL_Play::MakeWider() {
    GameObject* w = theWindow.get();
    if (!w) return;
    if (sound && helpClip) sound->playOneShot(helpClip);
    ui::RectTransform* rt = ui::rectOf(w);
    rt->setSize(rt->size() * kWiderFactor);
}

}  // namespace ostrel
