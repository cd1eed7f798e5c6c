/*
 * Takes a song from the list through payment, download and hand-over to the player. start builds
 * the rows once, then ShowTheList rechecks the files on disk, and that check decides what a pick
 * does. pickingItem carries the chosen id through the dialogs and the download, while downloading
 * blocks another pick. The download coroutine shares its current request through fetch_, which
 * update reads for the progress bar and stopDownloadRun cancels.
 */
#include "games/music/feel_the_beat/ftb_control.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "core/save/my_utils.h"
#include "games/music/feel_the_beat/ftb_cache.h"
#include "games/music/feel_the_beat/ftb_calibration.h"
#include "games/music/feel_the_beat/ftb_citem.h"
#include "games/music/feel_the_beat/ftb_offset.h"
#include "games/music/feel_the_beat/ftb_play.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/button.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"
#include "platform/utility/dialogs.h"

namespace ostrel {
namespace fs = std::filesystem;

namespace {
void removeIfThere(const std::string& path) {
    // With the error_code overload a missing file or a failed removal passes silently instead of
    // throwing.
    std::error_code ec;
    fs::remove(path, ec);
}
}  // namespace

std::vector<std::string> loadFeelTheBeatSongs() {
    auto text = Resources::text("music/feel_the_beat_songs");
    if (!text) log::warn("Feel the beat: no song list in the content; stand-in titles are shown");
    return parseFeelTheBeatSongs(text.value_or(""));
}

std::vector<std::string> parseFeelTheBeatSongs(const std::string& text) {
    std::vector<std::string> titles;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Files with Windows line ends leave a carriage return here; without this step a blank
        // line would count as a title.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Skipped lines take no id: a song's id is its place among the kept titles. Inserting a
        // title therefore shifts the ids after it, which also name the files and the purchase
        // records.
        if (line.empty() || line[0] == '#') continue;
        titles.push_back(line);
    }
    if (titles.size() != FTBControl::kSongCount)
        log::warn("Feel the beat: the song list has " + std::to_string(titles.size()) + " titles, not 35");
    // Extra titles are cut and a short list is padded with empty ones, which the loop below names.
    // With 33 titles the last two become "Song 34" and "Song 35".
    titles.resize(FTBControl::kSongCount);
    for (size_t i = 0; i < titles.size(); ++i)
        if (titles[i].empty()) titles[i] = "Song " + std::to_string(i + 1);
    return titles;
}

int FTBControl::downloadedCount() const {
    int n = 0;
    for (bool b : songIsDownloaded) n += b;
    return n;
}

void FTBControl::start() {
    InitStuffs();
    ShowTheList();
}

void FTBControl::InitStuffs() {
    if (initialised_) return;
    initialised_ = true;
    // 1. The local folder.
    saveFolder = MyUtils::dataFolder() + "/FeelTheBeat/";
    std::error_code ec;
    fs::create_directories(saveFolder, ec);
    if (ec) log::warn("Feel the beat: cannot create " + saveFolder + ": " + ec.message());
    ftb::removeUnfinishedDownloads(saveFolder);
    // 2. The coin balance.
    if (fManager) fManager->CheckCollect();
    // 3. Where the songs are in the bucket.
    storageRef_ = storage::root().child("OstrelGame").child("FeelTheBeat");
    // 4-5. The rows, highest id first.
    if (songLib.empty()) songLib = loadFeelTheBeatSongs();
    songIsDownloaded.assign(kSongCount, false);
    rows_.assign(kSongCount, nullptr);
    // Without a row source or a parent the rows stay null; CheckAvaiOfSong skips those and still
    // records which songs are there.
    if ((!itemPrefab && !itemBuilder) || !scroller) return;
    for (int id = kSongCount - 1; id >= 0; --id) {
        GameObject* row = itemBuilder ? itemBuilder(scroller.get()) : itemPrefab->clone(scroller.get());
        row->setName("PickASong(" + std::to_string(id) + ")");
        row->setActive(true);
        auto* item = row->get<FTBCItem>();
        if (!item) continue;
        item->SetMeUp(id, songLib[id], priceOfASong, this);
        Ref<FTBCItem> ref(item);
        if (auto* b = row->get<ui::Button>()) b->onClick = [ref] { if (ref) ref->ClickMe(); };
        rows_[id] = item;
    }
    ui::rebuildLayout(scroller.get());
}

void FTBControl::ShowTheList() {
    if (allContainer)
        for (auto& ch : allContainer->children()) ch->setActive(false);
    if (collection) collection->setActive(true);
    // The icons follow the disk each time the list is shown, so this call also picks up the
    // outcome of a download or a removal.
    CheckAvaiOfSong();
}

void FTBControl::CheckAvaiOfSong() {
    songIsDownloaded.assign(kSongCount, false);
    for (int id = 0; id < kSongCount; ++id) {
        std::error_code ec;
        const std::string song = PathOfThisSong(id);
        bool avai = fs::is_regular_file(song, ec);
        // A song that fails this check is deleted with its size record and shown as not
        // downloaded. The purchase record is left alone, so a paid song is fetched again free of
        // charge.
        if (avai && !ftb::cachedSongIsWhole(song, PathOfThisTxt(id))) {
            avai = false;
            removeIfThere(song);
            removeIfThere(ftb::expectedSizePath(song));
        }
        songIsDownloaded[id] = avai;
        if (rows_.size() > size_t(id) && rows_[id]) rows_[id]->ChangeTheSongStatus(avai);
    }
}

void FTBControl::PickASong(int sid) {
    // Accepts ids 0 to 34. A pick during a download would change pickingItem, which
    // DownloadAFileToPath still uses to recognise the audio file.
    if (sid < 0 || sid >= kSongCount || downloading) return;
    pickingItem = sid;
    if (songIsDownloaded[sid]) {
        // Once, before the first song: the timing calibration.
        if (calibration && !ftb::offsetStored()) {
            // The pick pauses here; DialogSyncOffer continues it with the id kept in pickingItem.
            utility::Dialogs::show(l10n::translate("FTB_CalibTitle"), l10n::translate("FTB_OfferText"),
                                   {l10n::translate("FTB_OfferYes"), l10n::translate("FTB_OfferNo")},
                                   [this](int b) { DialogSyncOffer(b); });
            return;
        }
        PlayTheSong(sid);
        return;
    }
    // Paid before (a download that failed, was cancelled or went bad): no second payment.
    if (MyUtils::getSaveBool(boughtKey(sid))) {
        startDownload();
        return;
    }
    utility::Dialogs::show("Download!",
                           "Spend " + std::to_string(priceOfASong) + " coins for the song " + songLib[sid] + "?",
                           {"YES", "NO"}, [this](int b) { DialogDownloadSong(b); });
}

void FTBControl::PlayTheSong(int sid) {
    if (collection) collection->setActive(false);
    if (pManager) pManager->LetsPlayThisSong(sid, PathOfThisSong(sid), PathOfThisTxt(sid));
}

void FTBControl::DialogSyncOffer(int bid) {
    // Offered once: either answer stores an offset (0 until one is measured).
    ftb::storeOffsetMs(0);
    if (bid == 0)
        openCalibration(pickingItem);
    else
        PlayTheSong(pickingItem);
}

void FTBControl::ClickCalibrate() {
    // The -1 stands in place of a song id, as no pick led here.
    if (!downloading) openCalibration(-1);
}

void FTBControl::openCalibration(int songAfter) {
    // Checked before the list is hidden, or the player would be left with neither screen.
    if (!calibration) return;
    if (collection) collection->setActive(false);
    calibration->OpenCalibration(songAfter);
}

void FTBControl::DialogDownloadSong(int bid) {
    if (bid != 0 || !fManager) return;
    // The order matters: a refused payment leaves no purchase record, and the record is written
    // before the download, so a failed download is not charged again.
    if (!fManager->SpendCash(priceOfASong)) return;  // the wallet tells the player
    MyUtils::updateSaveInt(boughtKey(pickingItem), 100);
    startDownload();
}

// "Try again" starts the run over, also while the failed run still fetches
// its other file.
void FTBControl::DialogReDownload(int bid) {
    // Any other answer changes nothing, so a run still fetching its other file carries on.
    if (bid != 0) return;
    stopDownloadRun();
    startDownload();
}

void FTBControl::stopDownloadRun() {
    // The coroutine stops before its request is cancelled, so it does not wake up and treat the
    // cancelled request as a connection error.
    stopSequence(downloadSeq_);
    // A file still on its way must not land after the run has ended.
    if (fetch_) fetch_->cancel();
    fetch_.reset();
    // The stopped coroutine no longer reaches its own reset, and startDownload refuses to run
    // while this is set.
    downloading = false;
}

void FTBControl::startDownload() {
    if (pickingItem < 0 || downloading) return;
    downloadSeq_ = startSequence(RunTheDownload());
}

// Fetches both files in turn. Failing to get a download address ends the run through failDownload,
// whereas a failed transfer is handled inside DownloadAFileToPath and the run goes on.
Task FTBControl::RunTheDownload() {
    const int id = pickingItem;
    downloading = true;
    retryShown_ = false;
    if (dlTitle) dlTitle->text = songLib[id];
    showFileProgress(0, 0, 0);
    showFileProgress(1, 0, 0);
    if (downloadDialog) downloadDialog->setActive(true);
    co_await endOfFrame();

    // The timing file first.
    removeIfThere(PathOfThisTxt(id));
    auto txtUrl = storageRef_.child(feelBeatPrefix + std::to_string(id) + "time.txt").getDownloadUrl();
    co_await waitFor(txtUrl);
    if (!txtUrl->isCompleted()) {
        failDownload(txtUrl->error());
        co_return;
    }
    fetchIndex_ = 0;
    co_await DownloadAFileToPath(txtUrl->url(), PathOfThisTxt(id), true);

    // Then the song; the list decides afterwards whether both arrived.
    removeIfThere(PathOfThisSong(id));
    // The recorded size belongs to the old audio and would be wrong for a new file of another
    // length.
    removeIfThere(ftb::expectedSizePath(PathOfThisSong(id)));
    auto mp3Url = storageRef_.child(feelBeatPrefix + std::to_string(id) + ".mp3").getDownloadUrl();
    co_await waitFor(mp3Url);
    if (!mp3Url->isCompleted()) {
        failDownload(mp3Url->error());
        co_return;
    }
    fetchIndex_ = 1;
    co_await DownloadAFileToPath(mp3Url->url(), PathOfThisSong(id), true);

    // Also reached after a failed transfer; the disk check in ShowTheList then decides whether the
    // row shows the song as downloaded.
    downloading = false;
    ShowTheList();
    if (downloadDialog) downloadDialog->setActive(false);
}

Task FTBControl::DownloadAFileToPath(std::string theLink, std::string thePath, bool downloadNew) {
    fetch_ = net::download(theLink, thePath);
    // The local copy keeps this request readable after the wait, whatever happens to fetch_
    // meanwhile.
    auto req = fetch_;
    co_await waitFor(req);
    if (req->succeeded()) {
        // Passing the received size as the total too fills the bar for a non-empty file, even if
        // no length was announced.
        showFileProgress(fetchIndex_, req->receivedBytes(), req->receivedBytes());
        // The list checks the audio against the size it arrived with.
        if (thePath == PathOfThisSong(pickingItem)) ftb::recordExpectedSize(thePath, req->receivedBytes());
    } else {
        if (pManager) pManager->WriteToLog("\n" + thePath + ": " + req->error());
        if (downloadNew && !retryShown_) {
            retryShown_ = true;
            ShowRedownload();
        }
    }
    fetch_.reset();
}

// Only resets the state and informs the player; the coroutine has to return by itself right after
// the call.
void FTBControl::failDownload(const std::string& why) {
    if (pManager) pManager->WriteToLog("\n" + why);
    downloading = false;
    // One retry dialog a run: the timing file may have asked already.
    if (!retryShown_) {
        retryShown_ = true;
        ShowRedownload();
    }
    if (downloadDialog) downloadDialog->setActive(false);
}

void FTBControl::update() {
    // The bar of the file on its way: bytes so far of the announced length.
    if (!fetch_ || fetch_->isDone()) return;
    size_t total = 0;
    std::string len = fetch_->header("Content-Length");
    if (!len.empty()) {
        // A length that is not a number or is too large makes stoull throw. The total then stays
        // 0, so the bar is empty while the byte count still moves.
        try {
            total = static_cast<size_t>(std::stoull(len));
        } catch (...) {
            total = 0;
        }
    }
    showFileProgress(fetchIndex_, fetch_->receivedBytes(), total);
}

void FTBControl::showFileProgress(int file, size_t received, size_t total) {
    // 512 of 2048 bytes gives 0.25, and more bytes than announced stay at 1. An unknown total
    // gives 0 and avoids the division by zero.
    if (dlBar[file]) dlBar[file]->fillAmount = total > 0 ? std::min(1.0f, float(double(received) / total)) : 0.f;
    if (dlBytes[file]) dlBytes[file]->text = byteProgress(received, total);
}

// Units step at 1024: 1023 gives "1023 B" and 1536 gives "1.5 KB". With an unknown total only the
// received size is shown, or "waiting" before the first byte.
std::string FTBControl::byteProgress(size_t received, size_t total) {
    auto size = [](size_t b) {
        char buf[32];
        if (b < 1024)
            std::snprintf(buf, sizeof buf, "%zu B", b);
        else if (b < 1024 * 1024)
            std::snprintf(buf, sizeof buf, "%.1f KB", b / 1024.0);
        else
            std::snprintf(buf, sizeof buf, "%.1f MB", b / (1024.0 * 1024.0));
        return std::string(buf);
    };
    if (total == 0) return received == 0 ? "waiting" : size(received);
    return size(received) + " of " + size(total);
}

void FTBControl::ShowRedownload() {
    utility::Dialogs::show("Error!", "Oops, connecting error", {"Try again", "Cancel"},
                           [this](int b) { DialogReDownload(b); });
}

void FTBControl::CancelTheDowload() {
    // The purchase record stays, so picking the song again starts the download without payment.
    stopDownloadRun();
    if (downloadDialog) downloadDialog->setActive(false);
    if (collection) collection->setActive(true);
}

// Song 7 becomes "ftb7.mp3" and its timing file "ftb7time.txt", the names used in the bucket as
// well. saveFolder brings the slash, so InitStuffs must have run.
std::string FTBControl::PathOfThisSong(int id) const {
    return saveFolder + feelBeatPrefix + std::to_string(id) + ".mp3";
}

std::string FTBControl::PathOfThisTxt(int id) const {
    return saveFolder + feelBeatPrefix + std::to_string(id) + "time.txt";
}

void FTBControl::SongCannotBePlayed(int id) {
    removeIfThere(PathOfThisSong(id));
    removeIfThere(ftb::expectedSizePath(PathOfThisSong(id)));
    removeIfThere(PathOfThisTxt(id));
    // The recheck turns the row back to its download icon before the message appears.
    ShowTheList();
    utility::Dialogs::alert("Oops!", "This song cannot be played. Download it again to play it.");
}

}  // namespace ostrel
