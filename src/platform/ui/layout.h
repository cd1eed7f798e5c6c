// Layout groups place their shown children (those with a rect transform and
// no ignoring layout element) every layout pass. With fitContent a group
// sizes itself to its children along its main axis (scroll contents do).
#pragma once
#include "platform/engine/component.h"
#include "platform/engine/component.h"
#include "platform/ui/text.h"

namespace ostrel::ui {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool fitContent = false;

    void awake() override;
    virtual void fit() {}      // bottom-up: own size from the children
    virtual void arrange() = 0;  // top-down: children's places
protected:
    std::vector<GameObject*> layoutChildren() const;
};

// Cells of one size in rows (or columns), filled from the top left.
class GridLayout : public Behaviour<GridLayout, "GridLayout", LayoutGroup> {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void fit() override;
    void arrange() override;

private:
    void grid(int count, int& cols, int& rows) const;
};

// Children one below the other (or side by side for the horizontal one).
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    bool controlChildWidth = true;  // cross-axis: children fill the group
    void fit() override;
    void arrange() override;

protected:
    bool vertical_ = true;
};

class VerticalLayout : public Behaviour<VerticalLayout, "VerticalLayout", LinearLayout> {
public:
    VerticalLayout() { vertical_ = true; }
};
class HorizontalLayout : public Behaviour<HorizontalLayout, "HorizontalLayout", LinearLayout> {
public:
    HorizontalLayout() { vertical_ = false; }
};

// Per-child settings for layout groups.
class LayoutElement : public Behaviour<LayoutElement, "LayoutElement"> {
public:
    bool ignoreLayout = false;
    float preferredHeight = -1;  // -1 = the child's own size
    float preferredWidth = -1;
};

// Places the elements again now (after adding children, before measuring).
void rebuildLayout(GameObject* root);

}  // namespace ostrel::ui
