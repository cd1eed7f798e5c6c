// Feel the beat's song list: 35 songs bought once for coins and downloaded
// from the storage bucket (a timing file, then the MP3) into the local
// "FeelTheBeat" folder; a song whose files are there is handed to the player.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/wallet/flower_manager.h"
#include "platform/engine/engine.h"
#include "platform/net/http.h"
#include "platform/storage/storage.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrel {

class FTBCItem;
class FTBPlay;
class FTBCalibration;

class FTBControl : public Behaviour<FTBControl, "FTBControl"> {
public:
    static constexpr int kSongCount = 35;
    static constexpr int priceOfASong = 40;
    static constexpr const char* feelBeatPrefix = "ftb";
    // Written (100) once a song was paid for, so it is never charged again.
    static constexpr const char* boughtKeyPrefix = "RhythmGameBought";

    std::vector<std::string> songLib;
    std::string saveFolder;
    std::vector<bool> songIsDownloaded;
    int pickingItem = -1;
    bool downloading = false;

    Ref<GameObject> collection, downloadDialog, allContainer, scroller, itemPrefab;
    // Makes a row under the given parent; when set it is used instead of
    // cloning _ItemPrefab.
    std::function<GameObject*(GameObject* parent)> itemBuilder;
    Ref<FlowerManager> fManager;
    Ref<FTBPlay> pManager;
    Ref<FTBCalibration> calibration;
    // The download panel: the song's title and one bar and byte count per file
    // (0 = timing file, 1 = MP3).
    Ref<ui::Text> dlTitle;
    Ref<ui::Image> dlBar[2];
    Ref<ui::Text> dlBytes[2];

    void start() override;
    void update() override;

    void InitStuffs();
    void ShowTheList();
    void CheckAvaiOfSong();
    void PickASong(int sid);
    void DialogDownloadSong(int bid);
    void DialogReDownload(int bid);
    Task RunTheDownload();
    Task DownloadAFileToPath(std::string theLink, std::string thePath, bool downloadNew);
    void ShowRedownload();
    void CancelTheDowload();
    std::string PathOfThisSong(int id) const;
    std::string PathOfThisTxt(int id) const;
    // The player could not read the song: both files go, so the next pick
    // downloads them again (without a new payment), and the list is back.
    void SongCannotBePlayed(int id);
    // The timing calibration, from the button beside the list's title.
    void ClickCalibrate();
    // Hands a downloaded song to the player.
    void PlayTheSong(int sid);
    // The answer to the calibration offered before the first song.
    void DialogSyncOffer(int bid);

    const std::vector<FTBCItem*>& rows() const { return rows_; }
    static std::string boughtKey(int id) { return boughtKeyPrefix + std::to_string(id); }
    // "12.3 KB of 1.1 MB"; total 0 = not known yet.
    static std::string byteProgress(size_t received, size_t total);
    int downloadedCount() const;

    template <class F>
    void fields(F& f) {
        f.computed("downloadedCount", [this] { return std::to_string(downloadedCount()); });
        f.field("pickingItem", pickingItem);
        f.field("downloading", downloading);
        f.refs(collection, downloadDialog, allContainer, scroller, itemPrefab, fManager, pManager, calibration,
               dlTitle, dlBar, dlBytes);
    }

private:
    void startDownload();
    void openCalibration(int songAfter);
    void stopDownloadRun();
    void showFileProgress(int file, size_t received, size_t total);
    void failDownload(const std::string& why);
    storage::Reference storageRef_;
    std::vector<FTBCItem*> rows_;
    SequenceId downloadSeq_ = 0;
    net::RequestPtr fetch_;
    int fetchIndex_ = 0;
    bool retryShown_ = false;
    bool initialised_ = false;
};

// Feel the beat's song titles, from content/music/feel_the_beat_songs.txt;
// missing lines keep a readable stand-in, so there are always 35.
std::vector<std::string> loadFeelTheBeatSongs();
// The same from the list's text.
std::vector<std::string> parseFeelTheBeatSongs(const std::string& text);

}  // namespace ostrel
