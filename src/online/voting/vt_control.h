// The voting scene's controller: pick a field (songs, music videos or one
// member's photos), run a sixteen-entry knockout by picking the favourite of
// each match, show the bracket and send the outcome to the field's shared
// Elo chart; show the chart's top 20 and let a chart photo be viewed and
// saved after a rewarded video. The scene opens only after the version check.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ads/ads_network.h"
#include "online/voting/bracket.h"
#include "online/voting/chart_rows.h"
#include "online/voting/elo.h"
#include "online/voting/entry_lists.h"
#include "online/voting/photo_loader.h"
#include "online/voting/vt_chart_item.h"
#include "platform/engine/object.h"
#include "platform/net/http.h"
#include "platform/render/texture.h"
#include "platform/rtdb/rtdb.h"

namespace ostrel {
namespace audio {
class AudioSource;
class Clip;
}
namespace ui {
class CanvasGroup;
class Image;
class ScrollView;
class Slider;
class Text;
}
}  // namespace ostrel

namespace ostrel::voting {

enum class FieldOfVoting : std::int32_t { BestSong = 0, BestMV = 1, MemberRank = 2, BestPhoto = 3 };
const char* nameOf(FieldOfVoting f);

class VTControl : public Behaviour<VTControl, "VTControl"> {
public:
    struct ACompetitor {
        int myVotingID = 0;
        int myCurrentELO = defELO;
        std::string myDisplayName;  // song or music-video title; empty for photos
        std::string myPhotoLink;    // as written in the list
        std::shared_ptr<render::Sprite> myDisplayImage;
        std::shared_ptr<render::Texture> myTexture2D;
    };

    // Database layout.
    static const std::string dbRootFolder;   // "Ostrel_Voting"
    static const std::string dbSongFolder;   // "Best_Song"
    static const std::string dbmvFolder;     // "Best_MV"
    static const std::string dbPhotoPrefix;  // "Best_Photo_"
    static const std::string versionCheckKey; // "MinimumVersion"
    static constexpr int topAmount = 20;
    static const std::string kAndroidStoreUrl, kAppStoreUrl;

    // Tournament state.
    FieldOfVoting CurrentField = FieldOfVoting::BestSong;
    int pickedMember = 0;
    bool canClickVote = false;
    int susccessfulLoadPhotoCount = 0;
    std::vector<ACompetitor> allParti;
    Bracket bracket;  // _FightingParti, _WonParti and _Record, as ids
    std::array<std::string, 7> nameOfMembers;

    // Scene references.
    std::vector<Ref<GameObject>> allContainer;
    Ref<GameObject> mainMenu, dialogPick, ctnTournament, ctnVoting, ctnResult;
    Ref<ui::Text> dTitle, dInstruct;
    Ref<GameObject> vtSong, vtmv, vtPhoto;
    std::array<Ref<ui::CanvasGroup>, 2> ocvSongs, ocvmv, ocvPhoto, oppsCanvas;
    std::array<Ref<ui::Text>, 2> oppSongNames, oppMVNames;
    std::array<Ref<AutoLoadPhoto>, 2> oppMVScreenshots, oppMemberPhotos;
    Ref<ui::Text> vtIntroText;
    Ref<ui::Text> vtMatchLabel;  // the round and the match being played
    Ref<ui::Slider> vtProgress;
    std::shared_ptr<audio::Clip> soundVoted;
    Ref<GameObject> resContentContainer, prfAround;
    Ref<ui::ScrollView> resScroll;
    // Online part.
    Ref<GameObject> loading, uploadingVotes, ctnChart, prfCharItem, ctnFullPhoto, chartContentContainer;
    Ref<ui::Text> txtChartTitle;
    Ref<ui::ScrollView> chartScroll;
    Ref<ui::Image> fullViewPhoto;
    std::vector<Ref<VTChartItem>> chartPoolObjects;
    std::shared_ptr<render::Texture> loadedTexture2D;
    net::RequestPtr loadedPhotoBytes;  // the viewed photo's bytes, for saving
    Ref<AdsNetwork> ama;
    Ref<audio::AudioSource> mPlayer, sfxPlayer;

    void awake() override;
    void start() override;

    // Buttons.
    void PickedDiscography(int did);
    void PickedBestPhoto(int memID);
    void CallTheVoting(bool aNewTournament);
    void UserPickAnParticipant(int iorder);
    void ClickPlaySongOfParticipants(int pOrder);
    void AnPhotoLoad(int pOrder);
    void ShowTheMainMenu();
    void ClickViewChart();
    void ClickSaveThePhoto();
    void CloseTheFullPhoto();
    // Messages.
    void ViewFullPhoto(const std::shared_ptr<render::Texture>& pTxt);
    void WatchRewardSuccess();

    // Shows chart rows (lowest rating first) in the 20 items.
    void ShowChartRows(const std::vector<ChartRow>& rows);

    rtdb::Reference chartNode() const;
    int listLength() const;  // entries of the current field
    const ACompetitor* competitor(int id) const;
    bool versionAccepted() const { return versionAccepted_; }

    template <class F>
    void fields(F& f) {
        f.field("CurrentField", CurrentField);
        f.field("_PickedMember", pickedMember);
        f.field("canClickVote", canClickVote);
        f.field("_SusccessfulLoadPhotoCount", susccessfulLoadPhotoCount);
        f.computed("currentRound", [this] { return std::to_string(bracket.currentRound()); });
        f.computed("matchCount", [this] { return std::to_string(bracket.matchCount()); });
        f.computed("recordCount", [this] { return std::to_string(bracket.records().size()); });
        f.field("versionAccepted", versionAccepted_);
        f.field("uploaded", uploaded_);
        f.field("uploadAttempts", uploadAttempts_);
        f.refs(allContainer, mainMenu, dialogPick, ctnTournament, ctnVoting, ctnResult, dTitle,
               dInstruct, vtSong, vtmv, vtPhoto, ocvSongs, ocvmv, ocvPhoto, oppsCanvas, oppSongNames,
               oppMVNames, oppMVScreenshots, oppMemberPhotos, vtIntroText, vtMatchLabel, vtProgress,
               resContentContainer, prfAround, resScroll, loading, uploadingVotes, ctnChart,
               prfCharItem, ctnFullPhoto, chartContentContainer, txtChartTitle, chartScroll,
               fullViewPhoto, chartPoolObjects, ama, mPlayer, sfxPlayer);
    }

private:
    Task CheckOnStart();
    void RunInit();
    Task roundStart();
    void showMatch();
    Task voteStep(int card);
    void ShowTheResult();
    Task AnalysisTheRanking();
    void uploadFailed(bool contended);
    Task RunViewChart();
    void offerInterstitial();
    void hideAll();
    GameObject* votingPanel() const;
    void drawTournament();
    const std::vector<MVEntry>& mvList();
    const std::vector<std::string>& photoList(int m);
    std::string chartTitle() const;

    bool versionAccepted_ = false;
    bool initDone_ = false;
    bool uploaded_ = false;
    int uploadAttempts_ = 0;
    std::array<bool, 2> cardShown_{false, false};
    bool mvRead_ = false;
    std::vector<MVEntry> libOfMV;
    std::array<bool, 7> photosRead_{};
    std::array<std::vector<std::string>, 7> libOfMemberPhoto;
};

}  // namespace ostrel::voting
