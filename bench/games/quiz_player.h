// What the song quizzes' players share: a player who knows every song taps
// the right option button a second after the panel opens.
#pragma once
#include <string>
#include <vector>

#include "games/music/frame/ans_options.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace ostrel::bench {

class RightAnswers {
public:
    explicit RightAnswers(AnsOptions* panel) : panel_(panel) {
        for (int i = 0; i < panel->AmountOfOptions(); ++i)
            buttons_.push_back(World::get().findIncludingInactive("UserAnswer(" + std::to_string(i) + ")")->get<ui::Button>());
    }
    // Taps the right option once the panel has been open and shown for a
    // second; true in the frame it taps.
    bool act() {
        if (!panel_->canClick || !panel_->gameObject().activeInHierarchy()) {
            waited_ = 0;
            return false;
        }
        if (++waited_ < kThinkFrames) return false;
        waited_ = 0;
        buttons_[panel_->correctPick]->click();
        ++answered;
        return true;
    }
    int answered = 0;

private:
    static constexpr int kThinkFrames = 120;
    AnsOptions* panel_;
    std::vector<ui::Button*> buttons_;
    int waited_ = 0;
};

template <class T>
T* findComponent(const char* name) {
    GameObject* o = World::get().findIncludingInactive(name);
    return o ? o->get<T>() : nullptr;
}

inline ui::Button* findButton(const char* name) { return findComponent<ui::Button>(name); }

}  // namespace ostrel::bench
