// The home screen's start-up, lock, services, cards, music, back key and launcher.
#include "core/ads/ads_network.h"
#include "core/save/my_utils.h"
#include "home/app_quit.h"
#include "home/home_item.h"
#include "home_fixture.h"

namespace ostrel::test {
namespace {

// Daily-mission stand-ins counting what the home screen asks of them.
struct FakeMissions : Behaviour<FakeMissions, "FakeMissions">, DailyMissionService {
    // The counters are static because the home screen builds the service from a template, so a
    // test holds no pointer to it. They outlive a test, so a test that reads them sets both to 0
    // first. After that, the first draw reports a new day and the later ones do not.
    static inline int inits = 0, draws = 0;
    void CallInit() override { ++inits; }
    bool NewMissionsForToday() override { return ++draws == 1; }  // a new day on the first visit only
    bool AMissionCompleted(int) override { return false; }
};
// Counts per instance, unlike FakeMissions: each load of Home gets a new dialog, and the test adds
// up the counters before the next load.
struct FakeDialog : Behaviour<FakeDialog, "FakeDialog">, DailyMissionDialog {
    int shows = 0, checks = 0;
    void CallShowDialog() override { ++shows; }
    void CheckIndicators() override { ++checks; }
    bool CloseIfShown() override { return false; }
};

class HomeControlTest : public HomeTest {};

// Nothing is stored beforehand, so the start-up has to stop at the language and then at the
// consent. The buttons are tapped through the hit test, which fails if another panel covers them.
TEST_F(HomeControlTest, FreshInstallAsksLanguageThenConsentThenShowsTheLockedCatalogue) {
    addGame(17);
    addGame(18);
    loadHome();
    EXPECT_EQ(hc()->shownPanel(), "_LangCTN");
    shot("language");
    press("ChooseALang(2)");
    EXPECT_EQ(prefs::current().getInt("MyLanguage", -1), 2);
    EXPECT_EQ(l10n::language(), "PT");
    EXPECT_EQ(hc()->shownPanel(), "_GDPRDialog");
    EXPECT_EQ(ui::shownText(shown("_GDPRDialog")->find("Card/Title")), "Sua privacidade");  // texts follow the choice
    press("ClickAcceptGDPR()");
    EXPECT_EQ(prefs::current().getInt("PolicyAccept", 0), 1000);
    EXPECT_EQ(hc()->shownPanel(), "_CTNMain");
    EXPECT_EQ(text("theCurrentLangDisplay"), "PT");

    // Locked: the quiz entry, no footer, faded cards without titles.
    EXPECT_NE(shown("_UnlockGame"), nullptr);
    EXPECT_EQ(shown("_HFooter"), nullptr);
    ASSERT_EQ(hc()->cdGame.size(), 2u);
    for (size_t i = 0; i < hc()->cdGame.size(); ++i) {
        EXPECT_FLOAT_EQ(hc()->cdGame[i]->get<ui::CanvasGroup>()->alpha, 0.4f);
        EXPECT_FALSE(hc()->gNamesTxt[i]->activeSelf());
    }
    EXPECT_EQ(hc()->gItems[17]->myGameID, -1);  // not set up while locked

    // Every category and the missions answer "Locked" and change nothing.
    for (std::string b : {"pickAGroup(0)", "pickAGroup(1)", "pickAGroup(2)", "pickAGroup(3)", "pickAGroup(4)",
                          "ClickOpenDailyMission()"}) {
        press(b);
        EXPECT_EQ(dialogTitle(), "Locked") << b;
        // Each dialog is answered before the next tap, so the title read next belongs to that tap
        // and not to the one before.
        utility::Dialogs::press(0);
        EXPECT_EQ(hc()->shownPanel(), "_CTNMain") << b;
    }
    // The player picked PT above. The title reads "Locked" there too, but the message is compared
    // with its English text, so the language is switched first.
    l10n::setLanguage("EN");
    press("pickAGroup(1)");
    EXPECT_EQ(dialogTitle(), "Locked");
    EXPECT_EQ(utility::Dialogs::current()->message, "Complete the entrance quiz to unlock");
}

TEST_F(HomeControlTest, ConsentIsGivenFromTenOn) {
    // The limit lies between 9 and 10: a stored 9 still asks, a stored 10 does not. The button
    // itself stores 1000, well above it. The world is reset on each turn but the store is not, so
    // both keys are written again.
    for (auto [stored, dialog] : {std::pair{0, true}, {9, true}, {10, false}, {1000, false}}) {
        World::get().reset();
        prefs::current().setInt("MyLanguage", 0);
        prefs::current().setInt("PolicyAccept", stored);
        loadHome();
        EXPECT_EQ(hc()->shownPanel(), dialog ? "_GDPRDialog" : "_CTNMain") << stored;
    }
}

TEST_F(HomeControlTest, ALanguageIndexOutsideTheListShowsThePicker) {
    prefs::current().setInt("PolicyAccept", 1000);
    // Consent is already given, so nothing but the language can hold back the main screen. 6 is
    // the first index past the end, and -1 lies below the start.
    for (int stored : {6, 1000, -1}) {
        prefs::current().setInt("MyLanguage", stored);
        loadHome();
        EXPECT_EQ(hc()->shownPanel(), "_LangCTN") << stored;
    }
    // 5 is the last index that is accepted, the upper neighbour of the 6 refused above.
    prefs::current().setInt("MyLanguage", 5);
    loadHome();
    EXPECT_EQ(l10n::language(), "MS");
    EXPECT_EQ(hc()->shownPanel(), "_CTNMain");
}

TEST_F(HomeControlTest, ServicesAreCreatedOnceAndKeptAcrossScenes) {
    // The fixture's SetUp has already registered the real templates. This one has to replace the
    // daily service before the first load of Home, which creates it.
    Resources::registerTemplate(home::kDailyTemplate, [] {
        GameObject* o = GameObject::create("PRF_Daily");
        o->add<FakeMissions>();
        return o;
    });
    FakeMissions::inits = FakeMissions::draws = 0;
    addGame(17);
    settled(true);

    // Not before the consent is given.
    prefs::current().setInt("PolicyAccept", 0);
    // settled() stored the consent, so it is taken back to see that loading Home alone creates no
    // services. Accepting in the dialog then creates them without another load.
    loadHome();
    EXPECT_EQ(World::get().find("Adnetworks"), nullptr);
    press("ClickAcceptGDPR()");

    // Visit 0 is the home screen already open after the consent. Visits 1 and 2 go into the game
    // and back, which makes three visits in all: one init and three draws.
    for (int visit = 0; visit < 3; ++visit) {
        if (visit > 0) {
            // The card sits on a category screen that is not open here, so the launch is called
            // directly and not tapped.
            hc()->pickAGame(17);
            frames(2);
            ASSERT_EQ(Scenes::activeName(), "GM17");
            EXPECT_NE(AdsNetwork::find(), nullptr);  // reachable from a game
            MyUtils::toHome();
            frames(2);
            ASSERT_EQ(Scenes::activeName(), "Home");
        }
        // Two objects of a name would mean that a visit created the service again, none that a
        // scene change destroyed it.
        for (const auto& name : {tempSave::adObjectName, tempSave::promoObjectName, tempSave::dailyMissionName})
            EXPECT_EQ(World::get().findAll(name, true).size(), 1u) << name << " visit " << visit;
        EXPECT_NE(World::get().find("Adnetworks")->get<AdsNetwork>(), nullptr);
        EXPECT_TRUE(hc()->dmManager);
    }
    EXPECT_EQ(FakeMissions::inits, 1);
    EXPECT_EQ(FakeMissions::draws, 3);  // every visit asks for today's missions
}

TEST_F(HomeControlTest, TheMissionDialogOpensByItselfOnTheFirstVisitOfANewDayWhenUnlocked) {
    Resources::registerTemplate(home::kDailyTemplate, [] {
        GameObject* o = GameObject::create("PRF_Daily");
        o->add<FakeMissions>();
        return o;
    });
    for (bool unlocked : {true, false}) {
        // The second round needs a first visit of its own, so the world, the store, the created
        // flag and the counters all start afresh, as they do between tests.
        World::get().reset();
        prefs::setCurrent(prefs::inMemory());
        tempSave::createdGeneral = false;
        FakeMissions::inits = FakeMissions::draws = 0;
        settled(unlocked);
        int shows = 0, checks = 0;
        for (int visit = 0; visit < 2; ++visit) {
            // loadHome() is not used, because the fake dialog must be in place after the scene is
            // built and before its first frames, in which the home screen asks for the dialog.
            Scenes::loadNow("Home");
            auto* dialog = World::get().find("HomeControl")->add<FakeDialog>();
            hc()->dlDisplay.reset(&dialog->gameObject(), dialog);
            frames(2);
            shows += dialog->shows;
            checks += dialog->checks;
        }
        // Unlocked, the first visit draws new missions and opens the dialog, and the second does
        // not: 1 + 0. Locked, it stays shut although the missions are new. The indicators are
        // still checked, twice over the two visits.
        EXPECT_EQ(shows, unlocked ? 1 : 0);
        EXPECT_EQ(checks, 2);
    }
}

TEST_F(HomeControlTest, CardsAppearOnlyForScenesThatExistInTheirCategory) {
    addGame(17);  // arcade
    addGame(18);  // photo puzzle
    addGame(1);   // song quiz
    settled(true);
    loadHome();
    EXPECT_NE(hc()->ctnCasual->findDeep("pickAGame(17)"), nullptr);
    EXPECT_NE(hc()->ctnGoodies->findDeep("pickAGame(18)"), nullptr);
    EXPECT_NE(hc()->ctnMulti->findDeep("pickAGame(1)"), nullptr);
    EXPECT_EQ(World::get().findIncludingInactive("pickAGame(0)"), nullptr);
    EXPECT_EQ(hc()->cdGame.size(), 3u);
    // cdGame and gNamesTxt run in parallel, with one entry per card made. gItems and gIcon below
    // are indexed by the game's number instead, so 17 is valid there although there are three
    // cards.
    for (size_t i = 0; i < hc()->cdGame.size(); ++i) {
        EXPECT_FLOAT_EQ(hc()->cdGame[i]->get<ui::CanvasGroup>()->alpha, 1.f);
        EXPECT_TRUE(hc()->gNamesTxt[i]->activeSelf());
    }
    EXPECT_EQ(text("Title17"), "Angle Jump");
    EXPECT_EQ(hc()->gItems[17]->myIcon->sprite, hc()->gIcon[17]);
    EXPECT_EQ(World::get().findIncludingInactive("ClickGoToAScence(Voting)"), nullptr);

    // The voting scene gets its button on the Online screen once it exists.
    Scenes::add({"Voting", [] { GameObject::create("VTControl"); }});
    // Home is loaded again because its buttons depend on the scenes registered at the time it is
    // built.
    loadHome();
    press("pickAGroup(2)");
    press("ClickGoToAScence(Voting)");
    frames();
    EXPECT_EQ(Scenes::activeName(), "Voting");
}

TEST_F(HomeControlTest, StarsAreComputedOnceFromAStoredBestThenReadFromTheirKey) {
    addGame(17);
    settled(true);
    prefs::current().setInt("Leaderboard17", 12);  // two stars, no star key yet
    loadHome();
    auto* item = hc()->gItems[17].get();
    EXPECT_EQ(item->shownStars, 2);
    EXPECT_EQ(prefs::current().getInt("BestStarOfTheGame17", -1), 2);
    // With two stars the second one (index 1) has the earned colour, cForStar[0], and the third
    // (index 2) the other, cForStar[1].
    EXPECT_EQ(item->myStars[1]->color, item->cForStar[0]);
    EXPECT_EQ(item->myStars[2]->color, item->cForStar[1]);

    prefs::current().setInt("Leaderboard17", 30);  // the key, not the score, counts from now on
    loadHome();
    EXPECT_EQ(hc()->gItems[17]->shownStars, 2);
}

TEST_F(HomeControlTest, StageProgressIsAWholePercentage) {
    addGame(18);
    settled(true);
    // The game has 47 stages and the percentage is cut, not rounded: 23 of 47 is 48.9 and reads
    // 48%, 46 of 47 is 97.9 and reads 97%. So 100% appears only when all stages are done.
    for (auto [done, shownText] : {std::pair{0, "0%"}, {23, "48%"}, {46, "97%"}, {47, "100%"}}) {
        prefs::current().setInt("FindDifferencesProgress", done);
        loadHome();
        EXPECT_EQ(hc()->gItems[18]->stgProgress->text, shownText) << done;
    }
    // A card of a game without stages reads 0%.
    GameObject* o = GameObject::create("Card");
    // This card is built by hand with nothing but its progress text, and gets a null icon. SetMeUp
    // therefore has to cope with the other fields being unset.
    auto* item = o->add<HomeItem>();
    item->stgProgress = GameObject::create("P", o)->add<ui::Text>();
    item->SetMeUp(17, nullptr);
    EXPECT_EQ(item->stgProgress->text, "0%");
}

TEST_F(HomeControlTest, HomeMusicPlaysFromTheFourthUnlockedVisit) {
    settled(false);
    // 5 is past the visit at which music starts, so the lock alone can keep it silent here.
    prefs::current().setInt("OpenCount", 5);
    loadHome();
    EXPECT_EQ(hc()->musicSong, -1);
    EXPECT_EQ(prefs::current().getInt("OpenCount", 0), 5);  // locked: the counter stands still

    tempSave::UnlockAllTheGames();
    // The value is the number of earlier visits: 2 makes this the third, still silent, and 3 the
    // fourth, which plays. Each visit then stores one more than it found.
    for (auto [before, plays] : {std::pair{0, false}, {2, false}, {3, true}, {9, true}}) {
        prefs::current().setInt("OpenCount", before);
        loadHome();
        EXPECT_EQ(hc()->musicSong >= 0, plays) << before;
        EXPECT_EQ(hc()->homeMusic->isPlaying(), plays) << before;
        // A song index of -1 means that none was picked; a picked one lies from 0 to 98.
        if (plays) {
            EXPECT_LT(hc()->musicSong, 99);
        }
        EXPECT_EQ(prefs::current().getInt("OpenCount", 0), before + 1);
    }
}

TEST_F(HomeControlTest, TheBackKeyQuitsOnlyFromTheMainScreen) {
    addGame(17);
    settled(true);
    loadHome();
    // The count may already be above zero from earlier tests, so only its growth is compared.
    const int before = home::quitRequests();
    press("pickAGroup(0)");
    EXPECT_EQ(hc()->shownPanel(), "_CTNCasual");
    backKey();
    EXPECT_EQ(home::quitRequests(), before);
    EXPECT_EQ(hc()->shownPanel(), "_CTNCasual");
    // The picker opened from a running home screen blocks the back key as well. Choosing a
    // language leads straight to the main screen, since the consent is stored.
    hc()->ShowLangPick();
    backKey();
    EXPECT_EQ(home::quitRequests(), before);
    press("ChooseALang(0)");
    EXPECT_EQ(hc()->shownPanel(), "_CTNMain");
    backKey();
    EXPECT_EQ(home::quitRequests(), before + 1);
}

TEST_F(HomeControlTest, ACardLaunchesItsGameThroughTheLoadingPanel) {
    addGame(17);
    settled(true);
    loadHome();
    press("pickAGroup(0)");
    frames(60);  // the fade
    EXPECT_FLOAT_EQ(hc()->ctnCasual->get<ui::CanvasGroup>()->alpha, 1.f);
    shot("casual");
    // What shows between the tap and the load, seen after the frame's updates.
    std::string during;
    // The load comes at the end of the same frame as the release, so after frames() the home
    // screen is already gone. The hook looks in between, and keeps the first panel it sees.
    auto hook = World::get().addHook(FramePhase::AfterUpdate, [&] {
        if (auto* h = hc(); h && during.empty()) during = h->shownPanel();
    });
    Vec2 at = *ui::screenCenterOf(World::get().find("pickAGame(17)"));
    input::inject::pointerDown(0, at);
    frames();
    // The hook has already noted the category screen during the frame of the press. Clearing it
    // here lets the release frame be recorded, which is why press(), with both frames in one call,
    // is not used.
    during.clear();
    input::inject::pointerUp(0, at);
    frames();  // the release: the launch, and the load at the end of the frame
    // The hook refers to the local string, so it has to go before the test returns.
    World::get().removeHook(hook);
    EXPECT_EQ(during, "_Loading");
    EXPECT_EQ(tempSave::playingGame, 17);
    EXPECT_EQ(Scenes::activeName(), "GM17");
}

// 10 + 5 gives a score of 15, worth two stars. The end panel, the stored best and the card after
// the return all have to agree on it.
TEST_F(HomeControlTest, AGamePlayedFromItsCardShowsItsStarsBackHome) {
    addGame(17);
    settled(true);
    loadHome();
    press("pickAGroup(0)");
    press("pickAGame(17)");
    ASSERT_EQ(Scenes::activeName(), "GM17");
    press("AddScore(10)");
    press("AddScore(5)");
    press("EndTheGame()");
    EXPECT_EQ(field("_YouWin", "shownStars"), "2");
    EXPECT_EQ(prefs::current().getInt("Leaderboard17", 0), 15);
    shot("end_panel");
    press("toHome()");
    frames();
    ASSERT_EQ(Scenes::activeName(), "Home");
    EXPECT_EQ(hc()->gItems[17]->shownStars, 2);
    press("pickAGroup(0)");
    frames(60);
    shot("casual_after_game");
}

// "Home" is the one scene registered here. The panel is read after two frames, so a loading panel
// left open by a failed launch would show up.
TEST_F(HomeControlTest, ASceneButtonOfAMissingSceneLeavesThePlayerOnTheMainScreen) {
    settled(true);
    loadHome();
    press("pickAGroup(4)");  // no "Vibe" scene in this build
    frames(2);
    EXPECT_EQ(Scenes::activeName(), "Home");
    EXPECT_EQ(hc()->shownPanel(), "_CTNMain");
    EXPECT_EQ(dialogTitle(), "Coming soon");  // told, not left wondering
}

TEST_F(HomeControlTest, TheLeaderboardButtonShowsEveryLeaderboard) {
    settled(true);
    loadHome();
    press("ClickShowLeaderboard()");
    EXPECT_EQ(utility::GameServices::view(), utility::GameServices::View::AllLeaderboards);
    // The view is closed by hand, so the test leaves none open behind it.
    utility::GameServices::closeView();
}

}  // namespace
}  // namespace ostrel::test
