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
    // Reached only by a number outside the enumeration, since the switch has a case for each
    // enumerator.
    return "BestSong";
}

void VTControl::awake() {
    // The pointer form of any_cast gives null for another type instead of throwing, so a message
    // with a different payload is ignored.
    onMessage("ViewFullPhoto", [this](const MessageArg& a) {
        if (auto* t = std::any_cast<std::shared_ptr<render::Texture>>(&a)) ViewFullPhoto(*t);
    });
    onMessage("WatchRewardSuccess", [this](const MessageArg&) { WatchRewardSuccess(); });
    for (int m = 0; m < tempSave::kMemberCount; ++m) nameOfMembers[m] = tempSave::members[m];
}

void VTControl::start() {
    // The database root is the deployment's; services knows it.
    rtdb::setRootAddress(services::databaseRoot());
    startSequence(CheckOnStart());
}

void VTControl::hideAll() {
    for (auto& c : allContainer)
        if (GameObject* o = c.get()) o->setActive(false);
}

void VTControl::ShowTheMainMenu() {
    hideAll();
    if (mainMenu) mainMenu->setActive(true);
}

// ---- Choosing a field ----

const std::vector<MVEntry>& VTControl::mvList() {
    // The flag, not an empty list, tells whether the file was read, so a list that turns out empty
    // is not read on every call. RunInit clears the flag to force a new read.
    if (!mvRead_) {
        libOfMV = readMVList();
        mvRead_ = true;
    }
    return libOfMV;
}

// Reads a member's list on first use and keeps it. The index is not checked here: callers pass a
// memID that PickedBestPhoto has checked, or the pickedMember it stored.
const std::vector<std::string>& VTControl::photoList(int m) {
    if (!photosRead_[m]) {
        libOfMemberPhoto[m] = readPhotoList(m);
        photosRead_[m] = true;
    }
    return libOfMemberPhoto[m];
}

// Counts what is in memory and loads nothing. mvList or photoList must have run for the current
// field first, or the length is 0 and the draw finds too few entries.
int VTControl::listLength() const {
    switch (CurrentField) {
        case FieldOfVoting::BestMV: return int(libOfMV.size());
        case FieldOfVoting::BestPhoto: return int(libOfMemberPhoto[pickedMember].size());
        default: return tempSave::kSongCount;
    }
}

void VTControl::PickedDiscography(int did) {
    std::string title = "THE BEST OSTREL SONG", instruct = "16 songs will be picked randomly\nyou choose the best one";
    if (did == 0) {
        CurrentField = FieldOfVoting::BestSong;
    } else if (did == 1) {
        CurrentField = FieldOfVoting::BestMV;
        // Loaded now because listLength and drawTournament read libOfMV directly.
        mvList();
        title = "THE BEST OSTREL MV";
        instruct = "16 MVs will be picked randomly\nyou choose the best one";
    }
    if (dTitle) dTitle->text = title;
    if (dInstruct) dInstruct->text = instruct;
    if (dialogPick) dialogPick->setActive(true);
}

void VTControl::PickedBestPhoto(int memID) {
    // Checked before any state changes, so pickedMember stays a valid index into the name and
    // photo arrays.
    if (memID < 0 || memID >= tempSave::kMemberCount) return;
    CurrentField = FieldOfVoting::BestPhoto;
    pickedMember = memID;
    photoList(memID);
    if (dTitle) dTitle->text = "BEST " + nameOfMembers[memID] + "'s PHOTO";
    if (dInstruct) dInstruct->text = "16 photos will be picked randomly\nyou choose the best one";
    if (dialogPick) dialogPick->setActive(true);
}

// ---- The tournament ----

void VTControl::CallTheVoting(bool aNewTournament) {
    // Votes go to the shared chart, so a refused or failed version check is
    // asked again first.
    if (!versionAccepted_) {
        // The press is not remembered: a check that passes ends in the main menu, and the player
        // starts the tournament again from there.
        startSequence(CheckOnStart());
        return;
    }
    // True drops the old entrants and bracket. voteStep passes false between rounds, which keeps
    // both and goes straight on to the next round.
    if (aNewTournament) {
        allParti.clear();
        bracket = Bracket();
        uploaded_ = false;
        uploadAttempts_ = 0;
        hideAll();
        if (ctnTournament) ctnTournament->setActive(true);
        if (vtProgress) vtProgress->gameObject().setActive(true);
        if (ctnResult) ctnResult->setActive(false);
        const auto& cards = CurrentField == FieldOfVoting::BestMV      ? ocvmv
                            : CurrentField == FieldOfVoting::BestPhoto ? ocvPhoto
                                                                       : ocvSongs;
        // From here on showMatch and voteStep fade and restore cards through oppsCanvas without
        // asking which field is played.
        oppsCanvas = cards;
    }
    // Round 0 means nothing has been drawn yet. If it is still 0 after the draw, the list was too
    // short and drawTournament has already gone back to the main menu.
    if (bracket.currentRound() == 0) {
        drawTournament();
        if (bracket.currentRound() == 0) return;
    }
    if (bracket.finished()) return;
    if (ctnVoting) ctnVoting->setActive(true);
    bracket.beginRound();
    startSequence(roundStart());
}

// Turns the drawn ids into competitors and hands the same ids to the bracket. An id is the entry's
// index in its list: id 5 is SongList[5] or libOfMV[5]. Chart rows are looked up by the same
// index, so reordering a list changes which entry the stored ratings belong to.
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
            c.myDisplayName = libOfMV[id].title;
            c.myPhotoLink = libOfMV[id].thumbnail;
        } else if (CurrentField == FieldOfVoting::BestPhoto) {
            // Photos have no title, so myDisplayName stays empty.
            c.myPhotoLink = libOfMemberPhoto[pickedMember][id];
        } else {
            c.myDisplayName = tempSave::SongList[id];
        }
        allParti.push_back(std::move(c));
    }
    bracket.begin(ids);
}

// Finds an entrant by id, or null when the id is not in this tournament. The pointer leads into
// allParti, so it must not be kept past a change to that vector.
const VTControl::ACompetitor* VTControl::competitor(int id) const {
    for (const auto& c : allParti)
        if (c.myVotingID == id) return &c;
    return nullptr;
}

GameObject* VTControl::votingPanel() const {
    switch (CurrentField) {
        case FieldOfVoting::BestMV: return vtmv.get();
        case FieldOfVoting::BestPhoto: return vtPhoto.get();
        default: return vtSong.get();
    }
}

// Announces the round: voting is off and the match panel hidden while the title fades in over half
// a second. After one second in all, the title goes, the progress bar returns to zero and the
// first match appears.
Task VTControl::roundStart() {
    canClickVote = false;
    if (GameObject* p = votingPanel()) p->setActive(false);
    if (ui::Text* intro = vtIntroText.get()) {
        intro->text = roundTitle(bracket.currentRound());
        intro->color.a = 0;
        intro->gameObject().setActive(true);
        tween::fade(
            &intro->gameObject(), 0.5f, [intro] { return intro->color; }, [intro](Color c) { intro->color = c; }, 1.f);
    }
    co_await wait(1.f);
    if (vtIntroText) vtIntroText->gameObject().setActive(false);
    if (vtProgress) vtProgress->setValue(0, false);
    showMatch();
}

// Puts the bracket's current match on the two cards. Songs can be voted on at once; videos and
// photos wait until AnPhotoLoad has been called for both cards.
void VTControl::showMatch() {
    susccessfulLoadPhotoCount = 0;
    // The count and flags are cleared before any loader starts below, so a picture that is ready
    // at once is counted for this match and not wiped afterwards.
    cardShown_ = {false, false};
    canClickVote = false;
    GameObject* panel = votingPanel();
    if (panel) panel->setActive(true);
    for (auto& card : oppsCanvas)
        if (card) {
            // voteStep fades the losing card to 0. The tween is stopped before the alpha is
            // restored, so it can't go on writing its own value over the 1.
            tween::kill(&card->gameObject());
            card->alpha = 1;
        }
    if (ui::Text* label = vtMatchLabel.get()) {
        label->text = roundTitle(bracket.currentRound());
        // matchCount is the number of matches already decided, hence the + 1: with 2 of 8 decided
        // the label ends in "MATCH 3 OF 8". A round of a single match gets no number.
        if (bracket.matchesInRound() > 1)
            label->text += "  -  MATCH " + std::to_string(bracket.matchCount() + 1) + " OF " +
                           std::to_string(bracket.matchesInRound());
    }
    auto [a, b] = bracket.currentMatch();
    std::array<const ACompetitor*, 2> opp{competitor(a), competitor(b)};
    if (!opp[0] || !opp[1]) return;
    if (CurrentField != FieldOfVoting::BestMV && CurrentField != FieldOfVoting::BestPhoto) {
        for (int k = 0; k < 2; ++k)
            if (oppSongNames[k]) oppSongNames[k]->text = opp[k]->myDisplayName;
        canClickVote = true;
        return;
    }
    bool photo = CurrentField == FieldOfVoting::BestPhoto;
    for (int k = 0; k < 2; ++k) {
        if (!photo && oppMVNames[k]) oppMVNames[k]->text = opp[k]->myDisplayName;
        AutoLoadPhoto* loader = (photo ? oppMemberPhotos[k] : oppMVScreenshots[k]).get();
        if (!loader) continue;
        // No picture of the last match stays while this one loads.
        loader->ClearPhoto();
        // An entrant that has been shown before kept its texture in AnPhotoLoad, so later rounds
        // show it without another download.
        if (opp[k]->myTexture2D)
            loader->CallToShowSprite(opp[k]->myTexture2D, photo);
        else
            loader->CallToLoadPhoto(services::webPhoto(opp[k]->myPhotoLink), photo);
    }
}

// Marks one card's picture as shown. cardShown_ lets each card count once per match, so two
// reports for the same card can't open the voting while the other is still loading.
void VTControl::AnPhotoLoad(int pOrder) {
    if (pOrder < 0 || pOrder > 1 || cardShown_[pOrder]) return;
    if (CurrentField != FieldOfVoting::BestMV && CurrentField != FieldOfVoting::BestPhoto) return;
    auto ids = bracket.currentMatch();
    int id = pOrder == 0 ? ids.first : ids.second;
    AutoLoadPhoto* loader =
        (CurrentField == FieldOfVoting::BestPhoto ? oppMemberPhotos[pOrder] : oppMVScreenshots[pOrder]).get();
    // Keeps the texture for later rounds and the sprite for ShowTheResult, which draws the bracket
    // from myDisplayImage. Only the first texture is stored.
    for (auto& c : allParti)
        if (c.myVotingID == id && loader && !c.myTexture2D) {
            c.myTexture2D = loader->theTexture2D;
            c.myDisplayImage = loader->loadSprite;
        }
    cardShown_[pOrder] = true;
    ++susccessfulLoadPhotoCount;
    if (susccessfulLoadPhotoCount >= 2) canClickVote = true;
}

// The voting id doubles as the song's index for ASongFromResource. Cards are 0 and 1, matching the
// first and second id of the current match, and a negative id plays nothing.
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
    // Cleared before the sequence starts, so a second tap during the fade can't decide another
    // match. showMatch opens the voting again.
    canClickVote = false;
    startSequence(voteStep(iorder));
}

// Records the vote, lets the loser fade, then moves on to the next match, the next round or the
// result.
Task VTControl::voteStep(int card) {
    if (sfxPlayer && soundVoted) sfxPlayer->playOneShot(soundVoted);
    // 1 - card is the card not picked: 0 gives 1 and 1 gives 0.
    if (ui::CanvasGroup* other = oppsCanvas[1 - card].get())
        tween::value(&other->gameObject(), 0.5f, other->alpha, 0.f, [other](float a) { other->alpha = a; });

    // Read before decide changes the bracket's state.
    bool final = bracket.currentRound() == 4;
    Bracket::Step next = bracket.decide(card);
    if (vtProgress) {
        // The share of the round that is decided, counting this vote: 3 of 8 matches give 0.375.
        // The casts avoid an integer division, which would stay at 0 until the last match.
        vtProgress->setValue(float(bracket.matchCount()) / float(bracket.matchesInRound()), false);
        if (final) vtProgress->gameObject().setActive(false);
    }

    // Slightly longer than the 0.5 second fade, so the losing card is gone before the panel is
    // hidden.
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
    if (ctnVoting) ctnVoting->setActive(false);
    if (ctnResult) ctnResult->setActive(true);
    GameObject* container = resContentContainer.get();
    if (!container || !prfAround) return;
    // The blocks of the previous tournament go first, otherwise the new rounds would be added to
    // them.
    for (auto& ch : container->children()) destroy(ch.get());

    // The same numbering as VTChartItem::ShowMeRight: 0 song, 1 music video, 2 photo.
    int mType = CurrentField == FieldOfVoting::BestMV ? 1 : CurrentField == FieldOfVoting::BestPhoto ? 2 : 0;
    for (int round = 1; round <= 4; ++round) {
        GameObject* block = prfAround->clone(container);
        block->setActive(true);
        block->setSiblingIndex(0);  // the final ends on top
        block->setName(roundNames[round]);
        auto* r = block->get<VTResultRound>();
        if (!r) continue;
        if (r->myRoundName) r->myRoundName->text = roundNames[round];
        for (const MatchRecord& rec : recordsOfRound(bracket.records(), round)) {
            const ACompetitor* a = competitor(rec.first);
            const ACompetitor* b = competitor(rec.second);
            // An id without a competitor gives an empty name and no picture, and the match is
            // still listed.
            std::array<std::string, 2> names{a ? a->myDisplayName : "", b ? b->myDisplayName : ""};
            std::array<std::shared_ptr<render::Sprite>, 2> pics{a ? a->myDisplayImage : nullptr,
                                                                b ? b->myDisplayImage : nullptr};
            r->InstiAMatch(mType, rec.winner, names, pics);
        }
        // Each block is laid out before its RectUpdate, and the container only once all four
        // blocks are in it, as its layout depends on theirs.
        ui::rebuildLayout(block);
        r->RectUpdate();
    }
    ui::rebuildLayout(container);
    if (resScroll) resScroll->setVerticalNormalizedPosition(1);
    // The upload starts after the bracket is built, so the player has the result in front of them
    // whether or not the votes get through.
    startSequence(AnalysisTheRanking());
}

}  // namespace ostrel::voting
