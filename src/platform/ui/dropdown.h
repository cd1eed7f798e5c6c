// A drop-down list: shows the chosen option; a tap opens the list of options
// over everything (a tap outside closes it), and picking one sets the value
// and calls onChange.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/ui/pointer.h"

namespace ostrel::ui {

class Text;

class Dropdown : public Behaviour<Dropdown, "Dropdown">, public PointerHandler {
public:
    std::vector<std::string> options;
    std::function<void(int)> onChange;
    Ref<Text> captionText;
    bool interactable = true;

    void awake() override;
    void lateUpdate() override;
    void onDisable() override;
    void onDestroy() override;

    int value() const { return value_; }
    // Picks option k; false when there is no such option.
    bool setValue(int k, bool notify = true);
    // No option chosen (value -1); the caption is left to the caller.
    void clearValue() { value_ = -1; hide(); }
    void show();
    void hide();
    bool expanded() const { return static_cast<bool>(list_); }
    GameObject* list() const { return list_.get(); }

    void onPointerClick(PointerEvent&) override;

    template <class F>
    void fields(F& f) {
        f.refs(captionText);
    }

private:
    int value_ = 0;
    Ref<GameObject> list_;
};

}  // namespace ostrel::ui
