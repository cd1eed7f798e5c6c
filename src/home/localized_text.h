// A text that shows a translation term and follows language changes: the
// home screen is built before its language is known, and the picker can
// change the language at any time.
#pragma once
#include <string>

#include "platform/engine/component.h"

namespace ostrel {

class LocalizedText : public Behaviour<LocalizedText, "LocalizedText"> {
public:
    std::string term;
    std::string prefix, suffix;  // around the translation
    void awake() override { refresh(); }
    void refresh();
    // Refreshes every localized text of the live objects.
    static void refreshAll();
};

// Adds a LocalizedText for term to an object that carries a text (or has one
// among its children, as buttons do) and shows it now.
void localize(class GameObject* o, const std::string& term, const std::string& prefix = "",
              const std::string& suffix = "");

}  // namespace ostrel
