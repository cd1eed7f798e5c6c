/*
 * Runs two content checks as sequences that take one item at a time, give up a frame after each
 * and rewrite a single label as they go. The photo check asks storage for the address of each
 * numbered file and saves how far it got; the song check loads each clip and measures its length.
 * Both leave their counts in public fields, next to a flag that tells whether the check is
 * running.
 */
#include "home/checker/my_bug_test.h"

#include <cstdio>

#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "platform/audio/clip.h"
#include "platform/utility/notices.h"

namespace ostrel {
namespace {
std::string seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", s);
    return buf;
}
}  // namespace

// The desktop build never pauses when its window loses focus, so keeping
// the app running is only recorded here.
void MyBugTest::start() { runInBackground = true; }

void MyBugTest::say(const std::string& text) {
    // Replaces the whole label, so callers pass the full report each time; without a label the
    // checks still run and count.
    if (txtLOG) txtLOG->text = text;
}

std::string MyBugTest::label() const { return txtLOG ? txtLOG->text : std::string(); }

void MyBugTest::LetCheckAllReward() {
    say("CHECK REWARDs");
    startSequence(checkRewards());
}

Task MyBugTest::checkRewards() {
    rewardCheckRunning = true;
    // The saved number is the last photo that passed, so a resumed run asks for that one again: a
    // saved 40 starts at bgr40.jpg.
    LastSuccessLimit = MyUtils::getSaveInt(keyForLimitCheck, 0);
    int i = LastSuccessLimit;
    if (i >= totalReward) {
        say("NOTHING ELSE TO CHECK");
        rewardCheckRunning = false;
        co_return;
    }
    if (!rewardFolder) rewardFolder = storage::root().child("OstrelGame").child("DailyReward");
    checkedCount = okCount = failCount = 0;
    std::string failLog;
    for (; i < totalReward; ++i) {
        const std::string fileName = "bgr" + std::to_string(i) + ".jpg";
        auto address = rewardFolder->child(fileName).getDownloadUrl();
        co_await waitFor(address);
        ++checkedCount;
        // A request that is still not done after the wait counts as a connection error, like a
        // failed one.
        if (!address->isDone() || address->request().failed()) {
            ++failCount;
            failLog += "\n" + fileName + ": Connection error";
        } else if (address->url().size() <= 10) {
            // The request can succeed and still bring no usable address; ten characters or fewer
            // count as a link error, and the text itself is logged.
            ++failCount;
            failLog += "\n" + fileName + ": Link error " + address->url();
        } else {
            ++okCount;
        }
        // The resume point moves only while this run has had no failure.
        if (failCount == 0) {
            say(label() + "\nNO FAIL | SAVE NEW SUCCESS LIMIT");
            // In a run from 0 where bgr12.jpg fails, 11 stays saved however many later photos
            // pass, so the next run meets 12 again.
            MyUtils::updateSaveInt(keyForLimitCheck, i);
        }
        say("CHECKED: " + std::to_string(checkedCount) + " ||| OK: " + std::to_string(okCount) +
            " ||| Fail: " + std::to_string(failCount) + "\n\n" + failLog);
        co_await nextFrame();
    }
    // Holds only the failures, one per line, and is empty text when there were none.
    utility::setClipboard(failLog);
    rewardCheckRunning = false;
}

void MyBugTest::LetCheckAllSong() { startSequence(checkSongs()); }

Task MyBugTest::checkSongs() {
    songCheckRunning = true;
    songErrors = songSuccesses = 0;
    std::string fullLog, errorLog;
    const int count = int(tempSave::SongList.size());
    for (int id = 0; id < count; ++id) {
        fullLog += "\nID " + std::to_string(id) + ": " + tempSave::SongList[id];
        auto clip = MyUtils::ASongFromResource(id);
        if (!clip) {
            ++songErrors;
            errorLog += "/ERROR null - ID " + std::to_string(id);
        } else if (clip->length() < kShortestSong) {
            ++songErrors;
            errorLog += "/ERROR duration - ID " + std::to_string(id);
        } else {
            ++songSuccesses;
            fullLog += " | DURATION = " + seconds(clip->length());
        }
        // One clip in memory at a time: the checked one is let go at once.
        clip.reset();
        Resources::releaseUnused();
        say(fullLog);
        co_await nextFrame();
    }
    // Errors stand ahead of the full list, so they stay in view when the panel cuts off the bottom
    // of a long report.
    say("CHECK " + std::to_string(count) + " SONGS\n ERROR = " + std::to_string(songErrors) +
        " | SUCCESS = " + std::to_string(songSuccesses) + errorLog + fullLog);
    songCheckRunning = false;
}

}  // namespace ostrel
