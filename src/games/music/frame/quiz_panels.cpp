/*
 * Puts together the score line and the pause card from the shared widget builders. Both take their
 * place in the scene under the parent given; the score is returned as its component, the pause
 * panel as an object the caller has to activate when the game pauses.
 */
#include "games/music/frame/quiz_panels.h"

#include "core/widgets/score_combo.h"
#include "core/widgets/widget_builders.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/resources.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace ostrel::music {

using ui::rectOf;

ScoreCombo* makeQuizScore(GameObject* parent, Vec2 size) {
    GameObject* score = buildScoreCombo(parent, size);
    score->setName("_SCombo");
    auto* combo = score->get<ScoreCombo>();
    combo->andHaveSound = true;
    combo->sounds = {Resources::load<audio::Clip>("Sounds/right"), Resources::load<audio::Clip>("Sounds/wrong")};
    score->add<audio::AudioSource>();
    return combo;
}

GameObject* makeQuizPause(GameObject* canvas, GameObject* receiver) {
    const auto& pal = ui::theme().palette;
    // The card and its buttons are children of this overlay, so one setActive on it shows or hides
    // the whole pause screen.
    GameObject* pause = ui::makePanel(canvas, "_Pause", {0, 0}, ui::PanelStyle::Overlay);
    GameObject* card = ui::makePanel(pause, "Card", {560, 420});
    GameObject* paused = ui::makeText(card, "Title", l10n::translate("Quiz_Paused"), ui::TextStyle::Title, {480, 80});
    rectOf(paused)->setAnchor({0.5f, 1}).setPosition({0, -80});
    paused->get<ui::Text>()->color = pal.primary;
    GameObject* resume = buildCommonButton(card, CommonAction::sendResumeTheMess, l10n::translate("Quiz_Resume"), "",
                                           receiver, ui::ButtonStyle::Primary, {360, 100});
    rectOf(resume)->setPosition({0, -10});
    // Going home gets a null receiver, while resume has to name the object its message goes to.
    GameObject* home = buildCommonButton(card, CommonAction::toHome, l10n::translate("Quiz_Home"), "", nullptr,
                                         ui::ButtonStyle::Secondary, {360, 100});
    rectOf(home)->setPosition({0, -130});
    pause->setActive(false);
    return pause;
}

}  // namespace ostrel::music
