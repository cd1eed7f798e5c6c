/*
 * Places the children of a group in a grid or a line. fit() measures the children and resizes the
 * group when fitContent is set; arrange() reads the group's size and sets each child's anchors,
 * size and anchored position through putChild(). Both take their children from layoutChildren(),
 * so they count the same ones. The results go into rect transform fields only; the local positions
 * follow when RectTransform::place() runs.
 */
#include "platform/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace ostrel::ui {
namespace {
// Alignment fractions: 0 = left/top, 0.5 = centre, 1 = right/bottom.
float alignX(TextAnchor a) { return (static_cast<int>(a) % 3) * 0.5f; }
// The anchors count row by row, three to a row: value 5 gives 5 % 3 = 2, so 1 (right), and 5 / 3 =
// 1, so 0.5 (middle).
float alignY(TextAnchor a) { return (static_cast<int>(a) / 3) * 0.5f; }

// Places a child's top-left corner at (x, y) measured from the parent's
// top-left corner (y down), with the given size.
void putChild(RectTransform* child, float x, float y, Vec2 size) {
    // With both anchors on one point, sizeDelta is the full size. A 100 by 40 child with a centred
    // pivot at (10, 20) gets the anchored position (60, -40), negative because y runs up here.
    child->anchorMin = child->anchorMax = {0, 1};
    child->sizeDelta = size;
    child->anchoredPosition = {x + child->pivot.x * size.x, -(y + (1 - child->pivot.y) * size.y)};
}
}  // namespace

// fit() and arrange() use the group's rect transform without a null check, so it has to exist
// before they run.
void LayoutGroup::awake() { rectOf(&gameObject()); }

std::vector<GameObject*> LayoutGroup::layoutChildren() const {
    std::vector<GameObject*> out;
    for (auto& ch : gameObject().children()) {
        if (!ch->activeSelf() || ch->destroyed() || !ch->get<RectTransform>()) continue;
        if (auto* le = ch->get<LayoutElement>(); le && le->ignoreLayout) continue;
        out.push_back(ch.get());
    }
    return out;
}

void GridLayout::grid(int count, int& cols, int& rows) const {
    Vec2 size = gameObject().get<RectTransform>()->size();
    if (constraint == Constraint::FixedColumnCount) {
        cols = std::max(1, constraintCount);
        rows = (count + cols - 1) / cols;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        cols = (count + rows - 1) / rows;
    } else {
        // n columns have only n - 1 gaps, so one gap is added to the room before dividing: width
        // 320, cells of 100 and gaps of 10 give 330 / 110 = 3. The 1e-3 keeps float rounding from
        // losing a column that just fits.
        float inner = size.x - padding.left - padding.right + spacing.x;
        cols = std::max(1, int(std::floor(inner / std::max(1.f, cellSize.x + spacing.x) + 1e-3f)));
        rows = (count + cols - 1) / cols;
    }
}

void GridLayout::fit() {
    if (!fitContent) return;
    int n = int(layoutChildren().size()), cols = 1, rows = 0;
    grid(n, cols, rows);
    auto* rt = gameObject().get<RectTransform>();
    float h = padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    rt->setHeight(h);
}

void GridLayout::arrange() {
    auto kids = layoutChildren();
    int n = int(kids.size()), cols = 1, rows = 0;
    grid(n, cols, rows);
    Vec2 size = gameObject().get<RectTransform>()->size();
    // Fewer children than columns are aligned as the shorter row they form, not as a full one.
    int usedCols = std::min(cols, std::max(1, n));
    float w = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
    float h = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    float x0 = padding.left + (size.x - padding.left - padding.right - w) * alignX(childAlignment);
    float y0 = padding.top + (size.y - padding.top - padding.bottom - h) * alignY(childAlignment);
    // With a fixed row count the cells fill column by column: with 3 rows, child 5 lands in column
    // 1, row 2.
    bool byRows = constraint != Constraint::FixedRowCount;
    for (int i = 0; i < n; ++i) {
        int c = byRows ? i % cols : i / rows;
        int r = byRows ? i / cols : i % rows;
        putChild(kids[i]->get<RectTransform>(), x0 + c * (cellSize.x + spacing.x), y0 + r * (cellSize.y + spacing.y),
                 cellSize);
    }
}

namespace {
Vec2 childSize(GameObject* o) {
    Vec2 s = o->get<RectTransform>()->size();
    if (auto* le = o->get<LayoutElement>()) {
        if (le->preferredWidth >= 0) s.x = le->preferredWidth;
        if (le->preferredHeight >= 0) s.y = le->preferredHeight;
    }
    return s;
}
}  // namespace

void LinearLayout::fit() {
    if (!fitContent) return;
    float total = vertical_ ? padding.top + padding.bottom : padding.left + padding.right;
    auto kids = layoutChildren();
    for (size_t i = 0; i < kids.size(); ++i) {
        Vec2 s = childSize(kids[i]);
        total += (vertical_ ? s.y : s.x) + (i ? spacing : 0);
    }
    auto* rt = gameObject().get<RectTransform>();
    vertical_ ? rt->setHeight(total) : rt->setWidth(total);
}

void LinearLayout::arrange() {
    auto kids = layoutChildren();
    Vec2 size = gameObject().get<RectTransform>()->size();
    float innerW = size.x - padding.left - padding.right, innerH = size.y - padding.top - padding.bottom;
    float total = 0;
    std::vector<Vec2> sizes;
    for (size_t i = 0; i < kids.size(); ++i) {
        Vec2 s = childSize(kids[i]);
        // In a horizontal group this sets the height. It replaces a preferred size on that axis
        // too.
        if (controlChildWidth) (vertical_ ? s.x : s.y) = vertical_ ? innerW : innerH;
        sizes.push_back(s);
        total += (vertical_ ? s.y : s.x) + (i ? spacing : 0);
    }
    // The start depends on the total length, so all children are measured before the first is
    // placed. If they are longer than the group the remainder is negative, and centring spreads
    // the overflow over both ends.
    float along = vertical_ ? padding.top + (innerH - total) * alignY(childAlignment)
                            : padding.left + (innerW - total) * alignX(childAlignment);
    for (size_t i = 0; i < kids.size(); ++i) {
        Vec2 s = sizes[i];
        if (vertical_) {
            float x = padding.left + (innerW - s.x) * alignX(childAlignment);
            putChild(kids[i]->get<RectTransform>(), x, along, s);
            along += s.y + spacing;
        } else {
            float y = padding.top + (innerH - s.y) * alignY(childAlignment);
            putChild(kids[i]->get<RectTransform>(), along, y, s);
            along += s.x + spacing;
        }
    }
}

void rebuildLayout(GameObject*) {
    // One pass places every canvas; it is cheap enough to run whole.
    updateLayout();
}

}  // namespace ostrel::ui
