/*
 * Runs the daily-mission dialog: it fills the list from DailyMission, then either starts the
 * chosen game or downloads the photo of a completed mission. A photo goes from its file name
 * through a storage address and an image request to thePhoto, and its bytes stay in currentBytes
 * for saving and sharing. download_ names the current download; opening another photo, trying
 * again and closing the dialog all stop it first.
 */
#include "home/daily/daily_display.h"

#include "core/save/temp_save.h"
#include "home/home_control.h"
#include "platform/l10n/l10n.h"
#include "platform/net/http.h"
#include "platform/utility/dialogs.h"
#include "platform/utility/gallery.h"

namespace ostrel {
namespace {
// Passes over an empty reference, so the dialog also runs with parts of it not wired.
void show(const Ref<GameObject>& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

// Reads the home screen's service anew at each call, so a replaced one is picked up. The result
// can be null, and callers have to test it.
DailyMission* DailyDisplay::missions() {
    // The home screen's service first; the object by name when the dialog
    // runs without a home screen (tests).
    if (hControl && hControl->dmManager)
        dmControl = dynamic_cast<DailyMission*>(hControl->dmManager.get());
    else if (!dmControl)
        dmControl = findService<DailyMission>(World::get().find(tempSave::dailyMissionName));
    return dmControl.get();
}

void DailyDisplay::CallShowDialog() {
    if (!theStorage) theStorage = storage::root().child("OstrelGame").child("DailyReward");
    DailyMission* dm = missions();
    // The arrays read below are filled by NewMissionsForToday; until then the dialog stays closed.
    if (!dm || !dm->missionsAreReady) return;
    // The last visit may have ended in the photo view, which shares the container with the list.
    show(rewardCTN, false);
    for (int i = 0; i < DailyMission::amountOfMission; ++i) {
        const int game = dm->myMissionGameID[i];
        // A game number outside the name table gives an empty title instead of an invalid read.
        const std::string title = game >= 0 && game < tempSave::kGameCount ? tempSave::listGameNames[game] : "";
        if (_txtMissions[i]) _txtMissions[i]->text = l10n::translate("Daily_Condi") + title;
        if (gameIcons[i]) gameIcons[i]->sprite = Resources::load<render::Sprite>("Icons/game" + std::to_string(game));
        const bool done = dm->ThisMissionIsCompleted(i);
        show(iconPlay[i], !done);
        show(iconCompletes[i], done);
    }
    show(dialogCTN, true);
    show(myContainer, true);
}

void DailyDisplay::CheckIndicators() {
    DailyMission* dm = missions();
    // Missions that are not ready count as 0 open, which also hides the badge.
    const int open = dm && dm->missionsAreReady ? dm->RemainMissionNumb() : 0;
    if (hRemain) hRemain->text = std::to_string(open);
    show(hIndi, open > 0);
}

void DailyDisplay::ClickOnMission(int theOrder) {
    DailyMission* dm = missions();
    if (!dm || theOrder < 0 || theOrder >= DailyMission::amountOfMission) return;
    if (!dm->ThisMissionIsCompleted(theOrder)) {
        show(myContainer, false);
        if (hControl) hControl->pickAGame(dm->myMissionGameID[theOrder]);
        return;
    }
    show(dialogCTN, false);
    if (thePhoto) thePhoto->gameObject().setActive(false);
    // Drops the previous photo before the new download starts; otherwise it could be saved or
    // shared under the new file name.
    currentTexture.reset();
    currentBytes.clear();
    photoShown = false;
    currentFileName = "Ostrel Reward" + dm->todayString + std::to_string(theOrder) + ".jpg";
    // The first opening assigns a photo to the mission and saves the choice, so opening it again
    // shows the same one.
    currentLoading = dm->IDOfAReward(theOrder);
    show(rewardCTN, true);
    // A download still running for another mission could otherwise finish later and put its photo
    // into this view.
    stopSequence(download_);
    download_ = startSequence(loadThePhoto());
}

Task DailyDisplay::loadThePhoto() {
    show(photoLoading, true);
    if (!theStorage) theStorage = storage::root().child("OstrelGame").child("DailyReward");
    auto address = theStorage->child(currentLoading).getDownloadUrl();
    co_await waitFor(address);
    if (!address->isCompleted()) {
        showDownloadError();
        co_return;
    }
    auto photo = net::getImage(address->url());
    co_await waitFor(photo);
    // Copied because the request is local to this sequence, while saving and sharing need the
    // bytes after it ends.
    auto bytes = std::vector<uint8_t>(photo->bytes().begin(), photo->bytes().end());
    // A failed request becomes a null texture, so one test covers it together with bytes that give
    // no image.
    auto texture = photo->succeeded() ? render::Texture::fromBytes(bytes) : nullptr;
    if (!texture) {
        showDownloadError();
        co_return;
    }
    // The fields are set only once the whole photo is there; a download stopped earlier leaves
    // them empty.
    currentTexture = texture;
    currentBytes = std::move(bytes);
    show(photoLoading, false);
    if (thePhoto) {
        thePhoto->sprite = render::Sprite::whole(texture, currentLoading);
        thePhoto->gameObject().setActive(true);
    }
    photoShown = true;
}

void DailyDisplay::showDownloadError() {
    show(photoLoading, false);
    // The answer comes later, when the display may be gone; the reference then tests false and the
    // handler does nothing.
    Ref<DailyDisplay> self(this);
    utility::Dialogs::show("Cannot load the photo", "Please check your internet connection and try again!",
                           {"Try again", "Cancel"}, [self](int button) {
                               if (!self) return;
                               if (button == 0) {
                                   // currentLoading is unchanged, so the new attempt asks for the
                                   // same file.
                                   self->stopSequence(self->download_);
                                   self->download_ = self->startSequence(self->loadThePhoto());
                               } else {
                                   self->ClickClose();
                               }
                           });
}

bool DailyDisplay::CloseIfShown() {
    GameObject* c = myContainer.get();
    // A container under a hidden parent counts as not shown, even if it is active itself.
    if (!c || !c->activeInHierarchy()) return false;
    ClickClose();
    return true;
}

void DailyDisplay::ClickClose() {
    stopSequence(download_);
    show(myContainer, false);
    if (hControl) hControl->ShowMainSC();
}

void DailyDisplay::ClickSavePhoto() {
    // Without a downloaded photo the gallery isn't called, and the user gets the same error
    // message as for a failed save.
    auto where = currentBytes.empty() ? std::nullopt : utility::saveBytesToGallery(currentBytes, currentFileName);
    if (where) {
        savedPath = where->string();
        utility::Dialogs::alert("Successful", "Saved in your gallery");
    } else {
        utility::Dialogs::alert("Error", "Got error when saving photo. Please try again");
    }
}

void DailyDisplay::ClickSharePhoto() {
    if (currentBytes.empty()) return;
    utility::shareImage(currentBytes, currentFileName, "From Ostrel with love");
}

}  // namespace ostrel
