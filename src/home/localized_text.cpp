/*
 * Writes prefix, translation and suffix into the first text found on or below each object;
 * refreshAll repeats this after a language change.
 */
#include "home/localized_text.h"

#include "platform/engine/engine.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/text.h"

namespace ostrel {

void LocalizedText::refresh() {
    if (auto* t = gameObject().getInChildren<ui::Text>(true)) t->text = prefix + l10n::translate(term) + suffix;
}

void LocalizedText::refreshAll() {
    World::get().forEachObject([](GameObject& o) {
        if (auto* l = o.get<LocalizedText>()) l->refresh();
    });
}

void localize(GameObject* o, const std::string& term, const std::string& prefix, const std::string& suffix) {
    auto* l = o->add<LocalizedText>();
    l->term = term;
    l->prefix = prefix;
    l->suffix = suffix;
    // Comes last because refresh reads all three fields just set.
    l->refresh();
}

}  // namespace ostrel
