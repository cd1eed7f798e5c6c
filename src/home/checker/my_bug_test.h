// The content checker of the "Checker" scene: verifies that every reward
// photo exists in the storage bucket (resuming from the last number that
// passed in a run without failures) and that every packaged song clip
// exists and lasts at least 10 seconds. Findings go to one label.
#pragma once
#include <optional>
#include <string>

#include "platform/engine/engine.h"
#include "platform/storage/storage.h"
#include "platform/ui/text.h"

namespace ostrel {

class MyBugTest : public Behaviour<MyBugTest, "MyBugTest"> {
public:
    Ref<ui::Text> txtLOG;
    int totalReward = 726;       // photo numbers 0 to 725
    int LastSuccessLimit = 0;    // the resume point read when a photo check starts
    static inline const std::string keyForLimitCheck = "Last_Reward_Checked_Successfully";
    static constexpr double kShortestSong = 10;  // seconds
    // The photos' folder; the bucket's "OstrelGame" / "DailyReward" unless set.
    std::optional<storage::Reference> rewardFolder;

    // Harness: counts of the last checks, and whether the app is kept
    // running in the background while this screen is open.
    int checkedCount = 0, okCount = 0, failCount = 0;
    int songErrors = 0, songSuccesses = 0;
    bool runInBackground = false;
    bool rewardCheckRunning = false, songCheckRunning = false;
    void start() override;

    void LetCheckAllReward();
    void LetCheckAllSong();

    template <class F>
    void fields(F& f) {
        f.field("LastSuccessLimit", LastSuccessLimit);
        f.field("checkedCount", checkedCount);
        f.field("okCount", okCount);
        f.field("failCount", failCount);
        f.field("songErrors", songErrors);
        f.field("songSuccesses", songSuccesses);
        f.field("runInBackground", runInBackground);
        f.field("rewardCheckRunning", rewardCheckRunning);
        f.field("songCheckRunning", songCheckRunning);
        f.refs(txtLOG);
    }

private:
    Task checkRewards();
    Task checkSongs();
    void say(const std::string& text);
    std::string label() const;
};

}  // namespace ostrel
