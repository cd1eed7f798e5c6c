/*
 * Builds the end-of-game card as a tree of UI objects and gives EndGame references to the parts it
 * changes later. The score texts start empty and the earned stars and badge start hidden, because
 * showTheOver fills and reveals them for each result. Button presses go to EndGame, the replay
 * callback or MyUtils. The panel is returned inactive, so the caller fills it and then activates
 * it.
 */
#include "core/endgame/end_game_panel.h"

#include "core/endgame/end_game.h"
#include "core/save/my_utils.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {

constexpr float kCardWidth = 620;
constexpr float kCardHeight = 668;  // fits a landscape canvas (720 high) too
constexpr int kMemberPictures = 7;

std::shared_ptr<render::Sprite> sprite(const std::string& path) {
    return Resources::load<render::Sprite>(path);
}

// Places an element by its centre, measured from the card's top centre (y down).
void placeFromTop(GameObject* o, float x, float yDown) {
    // The y axis points up from the anchor, so the downward distance is negated: 92 becomes -92.
    ui::rectOf(o)->setAnchor({0.5f, 1}).setPosition({x, -yDown});
}

}  // namespace

GameObject* buildEndGamePanel(GameObject* parent, const std::string& objectName,
                              std::function<void()> onReplay, const std::string& replayName) {
    const auto& t = ui::theme();
    GameObject* panel = ui::makePanel(parent, objectName, {0, 0}, ui::PanelStyle::Overlay);
    // EndGame sits on the panel, not the card, because callers fetch it from the returned object.
    auto* over = panel->add<EndGame>();

    GameObject* card = ui::makePanel(panel, "Card", {kCardWidth, kCardHeight});

    // Host picture in a soft frame.
    GameObject* frame = ui::makeImage(card, "HostFrame", t.palette.backgroundTop, {150, 150}, 36);
    placeFromTop(frame, 0, 92);
    GameObject* host = ui::makeImage(frame, "theHost", sprite("Members/m0"), {134, 134});
    over->theHost = host->get<ui::Image>();
    // Pictures that fail to load are left out, since showTheOver picks any entry of hArts; with an
    // empty list the host keeps m0.
    for (int i = 0; i < kMemberPictures; ++i)
        if (auto s = sprite("Members/m" + std::to_string(i))) over->hArts.push_back(s);

    GameObject* score = ui::makeText(card, "cScore", "", ui::TextStyle::Title, {560, 0});
    placeFromTop(score, 0, 210);
    score->get<ui::Text>()->bestFit = true;
    over->cScore = score->get<ui::Text>();
    GameObject* best = ui::makeText(card, "bScore", "", ui::TextStyle::Heading, {560, 0});
    placeFromTop(best, 0, 264);
    best->get<ui::Text>()->color = t.palette.secondary;
    best->get<ui::Text>()->bestFit = true;
    over->bScore = best->get<ui::Text>();

    // Three star places: an empty star always, the earned star over it.
    const float starX[3] = {-118, 0, 118}, starY[3] = {340, 326, 340}, starSize[3] = {88, 104, 88};
    for (int i = 0; i < 3; ++i) {
        GameObject* slot = ui::makeImage(card, "StarSlot" + std::to_string(i), sprite("Sprites/star_empty"),
                                         {starSize[i], starSize[i]});
        slot->get<ui::Image>()->color = {1, 1, 1, 0.55f};
        placeFromTop(slot, starX[i], starY[i]);
        GameObject* star = ui::makeImage(card, "_Stars[" + std::to_string(i) + "]", sprite("Sprites/star"),
                                         {starSize[i], starSize[i]});
        placeFromTop(star, starX[i], starY[i]);
        star->setActive(false);
        // Order matters: showTheOver lights stars from the front of the list, so a rating of 2
        // shows the left and middle ones.
        over->stars.push_back(star);
    }

    GameObject* badge = ui::makeImage(card, "_DLCompletion", t.palette.success, {420, 56}, 28);
    placeFromTop(badge, 0, 414);
    GameObject* badgeText = ui::makeText(badge, "Text", l10n::translate("Over_Mission"), ui::TextStyle::Body, {0, 0});
    ui::rectOf(badgeText)->stretch(16, 2, 16, 2);
    badgeText->get<ui::Text>()->color = t.palette.textOnColor;
    badgeText->get<ui::Text>()->bold = true;
    badgeText->get<ui::Text>()->bestFit = true;
    badge->setActive(false);
    over->dlCompletion = badge;

    // The board opened is the one in ldbID, which showTheOver sets, so the panel must be filled
    // before this button can be pressed.
    GameObject* lb = ui::makeButton(card, "clickLeaderBoard()", l10n::translate("Btn_Leaderboard"),
                                    [over] { over->clickLeaderBoard(); }, ui::ButtonStyle::Ghost, {264, 64});
    // Buttons 264 wide centred at -140 and 140 leave a gap of 16 between them.
    placeFromTop(lb, -140, 488);
    GameObject* ach = ui::makeButton(card, "clickAchive()", l10n::translate("Btn_Achievements"),
                                     [over] { over->clickAchive(); }, ui::ButtonStyle::Ghost, {264, 64});
    placeFromTop(ach, 140, 488);

    // onReplay is moved from here, and replay is moved into the button next, so neither may be
    // used afterwards.
    std::function<void()> replay = onReplay ? std::move(onReplay) : std::function<void()>([] { MyUtils::replayScene(); });
    GameObject* again = ui::makeButton(card, replayName, l10n::translate("Btn_Replay"), std::move(replay),
                                       ui::ButtonStyle::Primary, {264, 88});
    // This row is 88 high, so it ends at 584 + 44 = 628, leaving 40 below it in the 668 card.
    placeFromTop(again, -140, 584);
    GameObject* home = ui::makeButton(card, "toHome()", l10n::translate("Btn_Home"), [] { MyUtils::toHome(); },
                                      ui::ButtonStyle::Secondary, {264, 88});
    placeFromTop(home, 140, 584);

    // The app's own banner, when the home module has made its template;
    // below the card in portrait, beside it in landscape.
    if (GameObject* banner = Resources::instantiate("UI/MyAd", panel)) {
        // In landscape a centred pivot puts the right edge 166 - 150 = 16 inside the panel; in
        // portrait the bottom pivot keeps the lower edge 48 above the panel's bottom.
        auto* r = ui::rectOf(banner);
        if (Scenes::activeOrientation() == Orientation::Landscape)
            r->setAnchor({1, 0.5f}).setPosition({-166, 0}).setSize({300, 200});
        else
            r->setAnchor({0.5f, 0}).setPivot({0.5f, 0}).setPosition({0, 48});
    }

    panel->setActive(false);
    return panel;
}

}  // namespace ostrel
