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
    static const std::string _DBRootFolder;   // "Ostrel_Voting"
    static const std::string _DBSongFolder;   // "Best_Song"
    static const std::string _DBMVFolder;     // "Best_MV"
    static const std::string _DBPhotoPrefix;  // "Best_Photo_"
    static const std::string versionCheckKey; // "MinimumVersion"
    static constexpr int topAmount = 20;
    static const std::string kAndroidStoreUrl, kAppStoreUrl;

    // Tournament state.
    FieldOfVoting CurrentField = FieldOfVoting::BestSong;
    int _PickedMember = 0;
    bool canClickVote = false;
    int _SusccessfulLoadPhotoCount = 0;
    std::vector<ACompetitor> _AllParti;
    Bracket bracket;  // _FightingParti, _WonParti and _Record, as ids
    std::array<std::string, 7> _NameOfMembers;

    // Scene references.
    std::vector<Ref<GameObject>> _AllContainer;
    Ref<GameObject> _MainMenu, _DialogPick, _CTNTournament, _CTNVoting, _CTNResult;
    Ref<ui::Text> _DTitle, _DInstruct;
    Ref<GameObject> _VTSong, _VTMV, _VTPhoto;
    std::array<Ref<ui::CanvasGroup>, 2> _OCVSongs, _OCVMV, _OCVPhoto, _OppsCanvas;
    std::array<Ref<ui::Text>, 2> _OppSongNames, _OppMVNames;
    std::array<Ref<AutoLoadPhoto>, 2> _OppMVScreenshots, _OppMemberPhotos;
    Ref<ui::Text> _VTIntroText;
    Ref<ui::Text> _VTMatchLabel;  // the round and the match being played
    Ref<ui::Slider> _VTProgress;
    std::shared_ptr<audio::Clip> _SoundVoted;
    Ref<GameObject> _ResContentContainer, _PRFAround;
    Ref<ui::ScrollView> _ResScroll;
    // Online part.
    Ref<GameObject> _Loading, _UploadingVotes, _CTNChart, _PRFCharItem, _CTNFullPhoto, _ChartContentContainer;
    Ref<ui::Text> _TxtChartTitle;
    Ref<ui::ScrollView> _ChartScroll;
    Ref<ui::Image> fullViewPhoto;
    std::vector<Ref<VTChartItem>> _ChartPoolObjects;
    std::shared_ptr<render::Texture> _LoadedTexture2D;
    net::RequestPtr _LoadedPhotoBytes;  // the viewed photo's bytes, for saving
    Ref<AdsNetwork> _AMA;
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
        f.field("_PickedMember", _PickedMember);
        f.field("canClickVote", canClickVote);
        f.field("_SusccessfulLoadPhotoCount", _SusccessfulLoadPhotoCount);
        f.computed("currentRound", [this] { return std::to_string(bracket.currentRound()); });
        f.computed("matchCount", [this] { return std::to_string(bracket.matchCount()); });
        f.computed("recordCount", [this] { return std::to_string(bracket.records().size()); });
        f.field("versionAccepted", versionAccepted_);
        f.field("uploaded", uploaded_);
        f.field("uploadAttempts", uploadAttempts_);
        f.refs(_AllContainer, _MainMenu, _DialogPick, _CTNTournament, _CTNVoting, _CTNResult, _DTitle,
               _DInstruct, _VTSong, _VTMV, _VTPhoto, _OCVSongs, _OCVMV, _OCVPhoto, _OppsCanvas, _OppSongNames,
               _OppMVNames, _OppMVScreenshots, _OppMemberPhotos, _VTIntroText, _VTMatchLabel, _VTProgress,
               _ResContentContainer, _PRFAround, _ResScroll, _Loading, _UploadingVotes, _CTNChart,
               _PRFCharItem, _CTNFullPhoto, _ChartContentContainer, _TxtChartTitle, _ChartScroll,
               fullViewPhoto, _ChartPoolObjects, _AMA, mPlayer, sfxPlayer);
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
    std::vector<MVEntry> _LibOfMV;
    std::array<bool, 7> photosRead_{};
    std::array<std::vector<std::string>, 7> _LibOfMemberPhoto;
};

}  // namespace ostrel::voting
