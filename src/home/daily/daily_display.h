// The daily-mission dialog of the home screen and the badge with the count
// of open missions: a line per mission (play it, or see its reward photo
// once completed), the photo view with its download, saving and sharing.
// It sits on the dialog's container, so hiding the dialog stops a download.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "home/daily/daily_mission.h"
#include "home/daily_hooks.h"
#include "platform/engine/engine.h"
#include "platform/render/texture.h"
#include "platform/storage/storage.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrel {

class HomeControl;

class DailyDisplay : public Behaviour<DailyDisplay, "DailyDisplay">, public DailyMissionDialog {
public:
    Ref<HomeControl> hControl;
    Ref<DailyMission> dmControl;   // taken from the home screen's service
    Ref<GameObject> myContainer;   // the whole dialog
    Ref<GameObject> dialogCTN;    // the mission list
    Ref<GameObject> rewardCTN;    // the photo view
    Ref<ui::Image> thePhoto;
    Ref<GameObject> photoLoading; // shown while the photo downloads
    std::array<Ref<ui::Text>, DailyMission::amountOfMission> _txtMissions;
    std::array<Ref<GameObject>, DailyMission::amountOfMission> iconPlay, iconCompletes;
    std::array<Ref<ui::Image>, DailyMission::amountOfMission> gameIcons;
    Ref<ui::Text> hRemain;         // the badge on the home screen
    Ref<GameObject> hIndi;
    std::optional<storage::Reference> theStorage;  // "OstrelGame" / "DailyReward", made on first use
    std::string currentLoading;    // photo file name being shown
    std::string currentFileName;   // the name it is saved under
    std::shared_ptr<render::Texture> currentTexture;
    std::vector<uint8_t> currentBytes;  // the photo as downloaded, for saving and sharing

    // Harness.
    bool photoShown = false;
    std::string savedPath;


    void CallShowDialog() override;
    void CheckIndicators() override;
    void ClickOnMission(int theOrder);
    void ClickClose();
    bool CloseIfShown() override;
    void ClickSavePhoto();
    void ClickSharePhoto();

    template <class F>
    void fields(F& f) {
        f.field("currentLoading", currentLoading);
        f.field("currentFileName", currentFileName);
        f.field("photoShown", photoShown);
        f.field("savedPath", savedPath);
        f.refs(hControl, dmControl, myContainer, dialogCTN, rewardCTN, thePhoto, photoLoading, _txtMissions, iconPlay, iconCompletes, gameIcons, hRemain, hIndi);
    }

private:
    DailyMission* missions();
    Task loadThePhoto();
    void showDownloadError();
    SequenceId download_ = 0;
};

}  // namespace ostrel
