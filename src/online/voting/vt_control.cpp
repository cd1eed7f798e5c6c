// The tournament: choosing a field, the draw, the rounds and their matches,
// the votes and the bracket. The online part (version check, set-up, upload,
// chart, full view) is in vt_online.cpp.
#include "online/voting/vt_control.h"

#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "online/voting/vt_result_round.h"
#include "platform/audio/audio.h"
#include "platform/engine/log.h"
#include "platform/services/services.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace ostrel::voting {

const char* nameOf(FieldOfVoting f) {
    switch (f) {
        case FieldOfVoting::BestSong: return "BestSong";
        case FieldOfVoting::BestMV: return "BestMV";
        case FieldOfVoting::MemberRank: return "MemberRank";
        case FieldOfVoting::BestPhoto: return "BestPhoto";
    }
    return "BestSong";
}

void VTControl::awake() {
    onMessage("ViewFullPhoto", [this](const MessageArg& a) {
        if (auto* t = std::any_cast<std::shared_ptr<render::Texture>>(&a)) ViewFullPhoto(*t);
    });
    onMessage("WatchRewardSuccess", [this](const MessageArg&) { WatchRewardSuccess(); });
    for (int m = 0; m < tempSave::kMemberCount; ++m) _NameOfMembers[m] = tempSave::_Members[m];
}

void VTControl::start() {
    // The database root is the deployment's; services knows it.
    rtdb::setRootAddress(services::databaseRoot());
    startSequence(CheckOnStart());
}

void VTControl::hideAll() {
    for (auto& c : _AllContainer)
        if (GameObject* o = c.get()) o->setActive(false);
}

void VTControl::ShowTheMainMenu() {
    hideAll();
    if (_MainMenu) _MainMenu->setActive(true);
}

// ---- Choosing a field ----

const std::vector<MVEntry>& VTControl::mvList() {
    if (!mvRead_) {
        _LibOfMV = readMVList();
        mvRead_ = true;
    }
    return _LibOfMV;
}

const std::vector<std::string>& VTControl::photoList(int m) {
    if (!photosRead_[m]) {
        _LibOfMemberPhoto[m] = readPhotoList(m);
        photosRead_[m] = true;
    }
    return _LibOfMemberPhoto[m];
}

int VTControl::listLength() const {
    switch (CurrentField) {
        case FieldOfVoting::BestMV: return int(_LibOfMV.size());
        case FieldOfVoting::BestPhoto: return int(_LibOfMemberPhoto[_PickedMember].size());
        default: return tempSave::kSongCount;
    }
}

void VTControl::PickedDiscography(int did) {
    std::string title = "THE BEST OSTREL SONG", instruct = "16 songs will be picked randomly\nyou choose the best one";
    if (did == 0) {
        CurrentField = FieldOfVoting::BestSong;
    } else if (did == 1) {
        CurrentField = FieldOfVoting::BestMV;
        mvList();
        title = "THE BEST OSTREL MV";
        instruct = "16 MVs will be picked randomly\nyou choose the best one";
    }
    if (_DTitle) _DTitle->text = title;
    if (_DInstruct) _DInstruct->text = instruct;
    if (_DialogPick) _DialogPick->setActive(true);
}

void VTControl::PickedBestPhoto(int memID) {
    if (memID < 0 || memID >= tempSave::kMemberCount) return;
    CurrentField = FieldOfVoting::BestPhoto;
    _PickedMember = memID;
    photoList(memID);
    if (_DTitle) _DTitle->text = "BEST " + _NameOfMembers[memID] + "'s PHOTO";
    if (_DInstruct) _DInstruct->text = "16 photos will be picked randomly\nyou choose the best one";
    if (_DialogPick) _DialogPick->setActive(true);
}

// ---- The tournament ----

void VTControl::CallTheVoting(bool aNewTournament) {
    // Votes go to the shared chart, so a refused or failed version check is
    // asked again first.
    if (!versionAccepted_) {
        startSequence(CheckOnStart());
        return;
    }
    if (aNewTournament) {
        _AllParti.clear();
        bracket = Bracket();
        uploaded_ = false;
        uploadAttempts_ = 0;
        hideAll();
        if (_CTNTournament) _CTNTournament->setActive(true);
        if (_VTProgress) _VTProgress->gameObject().setActive(true);
        if (_CTNResult) _CTNResult->setActive(false);
        const auto& cards = CurrentField == FieldOfVoting::BestMV      ? _OCVMV
                            : CurrentField == FieldOfVoting::BestPhoto ? _OCVPhoto
                                                                       : _OCVSongs;
        _OppsCanvas = cards;
    }
    if (bracket.currentRound() == 0) {
        drawTournament();
        if (bracket.currentRound() == 0) return;
    }
    if (bracket.finished()) return;
    if (_CTNVoting) _CTNVoting->setActive(true);
    bracket.beginRound();
    startSequence(roundStart());
}

void VTControl::drawTournament() {
    std::vector<int> ids = drawEntries(listLength());
    if (ids.empty()) {
        log::warn("voting: the list of " + std::string(nameOf(CurrentField)) + " is too short to draw");
        ShowTheMainMenu();
        return;
    }
    for (int id : ids) {
        ACompetitor c;
        c.myVotingID = id;
        if (CurrentField == FieldOfVoting::BestMV) {
            c.myDisplayName = _LibOfMV[id].title;
            c.myPhotoLink = _LibOfMV[id].thumbnail;
        } else if (CurrentField == FieldOfVoting::BestPhoto) {
            c.myPhotoLink = _LibOfMemberPhoto[_PickedMember][id];
        } else {
            c.myDisplayName = tempSave::SongList[id];
        }
        _AllParti.push_back(std::move(c));
    }
    bracket.begin(ids);
}

const VTControl::ACompetitor* VTControl::competitor(int id) const {
    for (const auto& c : _AllParti)
        if (c.myVotingID == id) return &c;
    return nullptr;
}

GameObject* VTControl::votingPanel() const {
    switch (CurrentField) {
        case FieldOfVoting::BestMV: return _VTMV.get();
        case FieldOfVoting::BestPhoto: return _VTPhoto.get();
        default: return _VTSong.get();
    }
}

Task VTControl::roundStart() {
    canClickVote = false;
    if (GameObject* p = votingPanel()) p->setActive(false);
    if (ui::Text* intro = _VTIntroText.get()) {
        intro->text = roundTitle(bracket.currentRound());
        intro->color.a = 0;
        intro->gameObject().setActive(true);
        tween::fade(
            &intro->gameObject(), 0.5f, [intro] { return intro->color; }, [intro](Color c) { intro->color = c; }, 1.f);
    }
    co_await wait(1.f);
    if (_VTIntroText) _VTIntroText->gameObject().setActive(false);
    if (_VTProgress) _VTProgress->setValue(0, false);
    showMatch();
}

void VTControl::showMatch() {
    _SusccessfulLoadPhotoCount = 0;
    cardShown_ = {false, false};
    canClickVote = false;
    GameObject* panel = votingPanel();
    if (panel) panel->setActive(true);
    for (auto& card : _OppsCanvas)
        if (card) {
            tween::kill(&card->gameObject());
            card->alpha = 1;
        }
    if (ui::Text* label = _VTMatchLabel.get()) {
        label->text = roundTitle(bracket.currentRound());
        if (bracket.matchesInRound() > 1)
            label->text += "  -  MATCH " + std::to_string(bracket.matchCount() + 1) + " OF " +
                           std::to_string(bracket.matchesInRound());
    }
    auto [a, b] = bracket.currentMatch();
    std::array<const ACompetitor*, 2> opp{competitor(a), competitor(b)};
    if (!opp[0] || !opp[1]) return;
    if (CurrentField != FieldOfVoting::BestMV && CurrentField != FieldOfVoting::BestPhoto) {
        for (int k = 0; k < 2; ++k)
            if (_OppSongNames[k]) _OppSongNames[k]->text = opp[k]->myDisplayName;
        canClickVote = true;
        return;
    }
    bool photo = CurrentField == FieldOfVoting::BestPhoto;
    for (int k = 0; k < 2; ++k) {
        if (!photo && _OppMVNames[k]) _OppMVNames[k]->text = opp[k]->myDisplayName;
        AutoLoadPhoto* loader = (photo ? _OppMemberPhotos[k] : _OppMVScreenshots[k]).get();
        if (!loader) continue;
        // No picture of the last match stays while this one loads.
        loader->ClearPhoto();
        if (opp[k]->myTexture2D)
            loader->CallToShowSprite(opp[k]->myTexture2D, photo);
        else
            loader->CallToLoadPhoto(services::webPhoto(opp[k]->myPhotoLink), photo);
    }
}

void VTControl::AnPhotoLoad(int pOrder) {
    if (pOrder < 0 || pOrder > 1 || cardShown_[pOrder]) return;
    if (CurrentField != FieldOfVoting::BestMV && CurrentField != FieldOfVoting::BestPhoto) return;
    auto ids = bracket.currentMatch();
    int id = pOrder == 0 ? ids.first : ids.second;
    AutoLoadPhoto* loader =
        (CurrentField == FieldOfVoting::BestPhoto ? _OppMemberPhotos[pOrder] : _OppMVScreenshots[pOrder]).get();
    for (auto& c : _AllParti)
        if (c.myVotingID == id && loader && !c.myTexture2D) {
            c.myTexture2D = loader->theTexture2D;
            c.myDisplayImage = loader->_LoadSprite;
        }
    cardShown_[pOrder] = true;
    ++_SusccessfulLoadPhotoCount;
    if (_SusccessfulLoadPhotoCount >= 2) canClickVote = true;
}

void VTControl::ClickPlaySongOfParticipants(int pOrder) {
    if (pOrder < 0 || pOrder > 1 || !mPlayer) return;
    auto ids = bracket.currentMatch();
    int id = pOrder == 0 ? ids.first : ids.second;
    if (id < 0) return;
    mPlayer->stop();
    mPlayer->setClip(MyUtils::ASongFromResource(id));
    mPlayer->play();
}

void VTControl::UserPickAnParticipant(int iorder) {
    if (!canClickVote || iorder < 0 || iorder > 1) return;
    canClickVote = false;
    startSequence(voteStep(iorder));
}

Task VTControl::voteStep(int card) {
    if (sfxPlayer && _SoundVoted) sfxPlayer->playOneShot(_SoundVoted);
    if (ui::CanvasGroup* other = _OppsCanvas[1 - card].get())
        tween::value(&other->gameObject(), 0.5f, other->alpha, 0.f, [other](float a) { other->alpha = a; });

    bool final = bracket.currentRound() == 4;
    Bracket::Step next = bracket.decide(card);
    if (_VTProgress) {
        _VTProgress->setValue(float(bracket.matchCount()) / float(bracket.matchesInRound()), false);
        if (final) _VTProgress->gameObject().setActive(false);
    }

    co_await wait(0.6f);
    if (GameObject* p = votingPanel()) p->setActive(false);

    if (next == Bracket::Step::NextMatch)
        showMatch();
    else if (next == Bracket::Step::NextRound)
        CallTheVoting(false);
    else
        ShowTheResult();
}

// ---- The bracket ----

void VTControl::ShowTheResult() {
    if (_CTNVoting) _CTNVoting->setActive(false);
    if (_CTNResult) _CTNResult->setActive(true);
    GameObject* container = _ResContentContainer.get();
    if (!container || !_PRFAround) return;
    for (auto& ch : container->children()) destroy(ch.get());

    int mType = CurrentField == FieldOfVoting::BestMV ? 1 : CurrentField == FieldOfVoting::BestPhoto ? 2 : 0;
    for (int round = 1; round <= 4; ++round) {
        GameObject* block = _PRFAround->clone(container);
        block->setActive(true);
        block->setSiblingIndex(0);  // the final ends on top
        block->setName(_RoundNames[round]);
        auto* r = block->get<VTResultRound>();
        if (!r) continue;
        if (r->myRoundName) r->myRoundName->text = _RoundNames[round];
        for (const MatchRecord& rec : recordsOfRound(bracket.records(), round)) {
            const ACompetitor* a = competitor(rec.first);
            const ACompetitor* b = competitor(rec.second);
            std::array<std::string, 2> names{a ? a->myDisplayName : "", b ? b->myDisplayName : ""};
            std::array<std::shared_ptr<render::Sprite>, 2> pics{a ? a->myDisplayImage : nullptr,
                                                                b ? b->myDisplayImage : nullptr};
            r->InstiAMatch(mType, rec.winner, names, pics);
        }
        ui::rebuildLayout(block);
        r->RectUpdate();
    }
    ui::rebuildLayout(container);
    if (_ResScroll) _ResScroll->setVerticalNormalizedPosition(1);
    startSequence(AnalysisTheRanking());
}

}  // namespace ostrel::voting
