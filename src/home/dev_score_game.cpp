/*
 * Builds a score-counter scene in code and wires its buttons to one component. The add buttons
 * raise the score, the end button hands it to the end-of-game panel, and the panel's replay
 * callback zeroes the count and swaps the two layouts back. The button callbacks hold a raw
 * pointer to the component, which sits on its own root object outside the canvas.
 */
#include "home/dev_score_game.h"

#include "core/endgame/end_game.h"
#include "core/endgame/end_game_panel.h"
#include "core/save/temp_save.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"

namespace ostrel::home {
namespace {

class DevScoreControl : public Behaviour<DevScoreControl, "DevScoreControl"> {
public:
    int theScore = 0;
    Ref<ui::Text> scoreText;
    Ref<GameObject> playLayout, youWin;

    template <class F>
    void fields(F& f) {
        f.field("theScore", theScore);
        f.refs(scoreText, playLayout, youWin);
    }
    void AddScore(int n) {
        theScore += n;
        show();
    }
    void EndTheGame() {
        playLayout->setActive(false);
        // The panel gets the score while still inactive, so the result is in place before it is
        // shown.
        youWin->get<EndGame>()->showTheOver(theScore);
        youWin->setActive(true);
    }
    // Replays without reloading the scene, as some games do.
    void ClickReplay() {
        theScore = 0;
        show();
        youWin->setActive(false);
        playLayout->setActive(true);
    }
    void show() {
        if (scoreText) scoreText->text = std::to_string(theScore);
    }
};

}  // namespace

void buildDevScoreGame() {
    GameObject* root = GameObject::create("DevScoreControl");
    auto* c = root->add<DevScoreControl>();
    GameObject* canvas = ui::makeCanvas("Canvas");
    ui::makeBackground(canvas);

    GameObject* play = GameObject::create("_PlayLayout", canvas);
    ui::rectOf(play)->stretch();
    const int game = tempSave::playingGame;
    // The slot may hold a number with no name in the list; the range test comes before the
    // indexing, and such a game is titled "?".
    const std::string title = game >= 0 && game < tempSave::kGameCount ? tempSave::listGameNames[game] : "?";
    GameObject* name = ui::makeText(play, "Title", "Game " + std::to_string(game) + ": " + title, ui::TextStyle::Title);
    ui::rectOf(name)->setAnchor({0.5f, 1}).setPosition({0, -160});
    GameObject* score = ui::makeText(play, "scoreText", "0", ui::TextStyle::Title, {600, 160});
    score->get<ui::Text>()->fontSize = 140;
    ui::rectOf(score)->setAnchor({0.5f, 1}).setPosition({0, -420});
    c->scoreText = score->get<ui::Text>();
    const int steps[] = {1, 5, 10};
    for (int i = 0; i < 3; ++i) {
        // Each callback captures its own copy of n. With (i - 1) * 210 the buttons stand at -210,
        // 0 and 210, which leaves 20 between their 190-wide faces.
        int n = steps[i];
        GameObject* b = ui::makeButton(play, "AddScore(" + std::to_string(n) + ")", "+" + std::to_string(n),
                                       [c, n] { c->AddScore(n); }, ui::ButtonStyle::Secondary, {190, 96});
        ui::rectOf(b)->setAnchor({0.5f, 1}).setPosition({(i - 1) * 210.f, -700});
    }
    GameObject* end = ui::makeButton(play, "EndTheGame()", "End the game", [c] { c->EndTheGame(); },
                                     ui::ButtonStyle::Primary, {420, 100});
    ui::rectOf(end)->setAnchor({0.5f, 1}).setPosition({0, -860});

    c->playLayout = play;
    c->youWin = buildEndGamePanel(canvas, "_YouWin", [c] { c->ClickReplay(); }, "ClickReplay()");
}

}  // namespace ostrel::home
