/*
 * Measures and places children in rows, columns and grids. A rebuild takes a group through four
 * passes in order: the horizontal input pass collects the children taking part and reports their
 * widths, the horizontal layout pass applies widths, and the vertical pair then does the same for
 * heights. Later passes read the child list, and in rows and columns also the totals, that earlier
 * passes stored, so a pass cannot run on its own. Between rebuilds, Update compares the children
 * with the last known ones and queues a rebuild when they differ.
 */
#include "engine/ui/LayoutGroup.hpp"

#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/LayoutUtility.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine::ui {

// --- LayoutGroup -----------------------------------------------------------------------------

void LayoutGroup::SetDirty() {
    // Requests made while a rebuild runs are dropped, so a change made by a layout pass does not
    // queue another rebuild.
    if (!isActiveAndEnabled() || LayoutRebuilder::isRebuilding()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Children in order, each with its own active flag, so adding, removing, reordering or toggling a
// child makes the list differ. The stored pointers are compared but not followed, so an entry may
// outlive its object.
std::vector<std::pair<const GameObject*, bool>> LayoutGroup::ChildSignature() const {
    std::vector<std::pair<const GameObject*, bool>> out;
    for (auto* child : gameObject().children()) out.emplace_back(child, child->activeSelf());
    return out;
}

void LayoutGroup::Update() {
    auto now = ChildSignature();
    if (now != _lastChildren) {
        _lastChildren = std::move(now);
        SetDirty();
    }
}

// Fills the child list that the other three passes use, so derived groups call this before they
// measure anything.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    _rectChildren.clear();
    for (auto* child : rectTransform().ChildRects()) {
        if (!child->enabled() || LayoutUtility::IgnoresLayout(*child)) continue;
        _rectChildren.push_back(child);
    }
    // Recorded here as well as in Update, so that the next frame does not queue a rebuild for a
    // change this pass has already taken in.
    _lastChildren = ChildSignature();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

// Reads the anchor as a cell of a 3 by 3 table: MiddleRight is 5, so 5 % 3 = 2 gives 1 across and
// 5 / 3 = 1 gives 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(_childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// With 300 available, a left padding of 10, 30 of padding in all and content of 200, the surplus
// is 70; centred, the start is 10 + 35 = 45. Content that is too large makes the surplus negative,
// and any alignment but 0 then moves the start before the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? _padding.horizontal() : _padding.vertical());
    const float available = rectTransform().rect().size()[axis];
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? _padding.left : _padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child.sizeDelta()[axis]);
}

// Positions count from the left or top edge, so larger ones lie further right or further down.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

// --- rows and columns ------------------------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size the group does not control counts with its present size, as both minimum
    // and preferred.
    if (!controlSize) {
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Raises the weight to at least 1 but keeps a larger one. It holds for uncontrolled children
    // too: their cell grows while they keep their size.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

// Works on a copy, so reversing leaves the stored list in hierarchy order.
std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::Ordered() const {
    auto children = rectChildren();
    if (_reverse) std::reverse(children.begin(), children.end());
    return children;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const bool controlSize = axis == 0 ? _controlWidth : _controlHeight;
    const bool forceExpand = axis == 0 ? _forceExpandWidth : _forceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when measuring across the line of children: the height of a row or the width of a
    // column.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    for (auto* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        // Across the line the largest child decides; along it sizes add up. With minimums 50 and
        // 70, spacing 10 and padding 20, across gives 90 and along gives 20 + 60 + 80 - 10 = 150.
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after each child, so the last one is taken off; an empty group has added
    // none.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // Keeps the preferred total from falling below the minimum, which the interpolation in
    // SetChildrenAlongAxis relies on.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Needs the totals that CalcAlongAxis stored for the same axis.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform().rect().size()[axis];
    const bool controlSize = axis == 0 ? _controlWidth : _controlHeight;
    const bool forceExpand = axis == 0 ? _forceExpandWidth : _forceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const auto children = Ordered();

    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (auto* child : children) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // With size 200 and padding 20, a child of minimum 50 and preferred 100 gets 100, or
            // the full 180 when flexible. The upper bound is never below min, as std::clamp
            // requires; a group that is too narrow gives min and the child overflows.
            const float required = std::clamp(innerSize, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float itemFlexibleMultiplier = 0;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // With no flexible child the block of children moves as a whole by the alignment.
        // GetStartOffset adds the padding itself, hence the subtraction. Otherwise the surplus is
        // shared by weight: 100 over weights 1 and 3 gives 25 and 75.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        else if (GetTotalFlexibleSize(axis) > 0)
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0;
    // Shrinks children evenly between preferred and minimum: totals of 100 and 300 in a size of
    // 200 give 0.5. Equal totals would divide by zero.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (auto* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = Lerp(min, preferred, minMaxLerp);
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Steps by the cell, not by the child's own size, so uncontrolled children do not shift
        // their neighbours.
        pos += childSize + _spacing;
    }
}

// --- grid --------------------------------------------------------------------------------------

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        // Division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns. The setter keeps
        // the count at 1 or more.
        minColumns = preferredColumns = (count + _constraintCount - 1) / _constraintCount;
    } else {
        minColumns = 1;
        // Aims at a square: 10 children prefer 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    }
    const float pad = static_cast<float>(padding().horizontal());
    // Three columns of 100 with gaps of 10 and padding 20 take 20 + 330 - 10 = 340. The -1 reports
    // no flexible size.
    SetLayoutInputForAxis(pad + (_cellSize.x + _spacing.x) * static_cast<float>(minColumns) - _spacing.x,
                          pad + (_cellSize.x + _spacing.x) * static_cast<float>(preferredColumns) - _spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (_constraint == Constraint::FixedColumnCount) {
        minRows = (count + _constraintCount - 1) / _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        minRows = _constraintCount;
    } else {
        // The width was set by the horizontal pass just before, so the row count follows from the
        // columns that really fit.
        const float width = rectTransform().rect().width;
        // One gap is added because the last column needs none: 320 holds three columns of 100 with
        // gaps of 10, as 330 / 110 = 3. The 0.001 keeps rounding from turning that into 2.
        const int cellCountX = std::max(1, static_cast<int>(std::floor((width - static_cast<float>(padding().horizontal()) +
                                                                         _spacing.x + 0.001f) /
                                                                        (_cellSize.x + _spacing.x))));
        minRows = (count + cellCountX - 1) / cellCountX;
    }
    const float minSpace = static_cast<float>(padding().vertical()) + (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Sizes first; positions once both axes are known.
    for (auto* child : rectChildren()) {
        child->set_anchorMin({0, 1});
        child->set_anchorMax({0, 1});
        child->set_sizeDelta(_cellSize);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    // An empty grid must stop here, since the clamps below need an upper bound of at least 1.
    if (count == 0) return;
    const Rect r = rectTransform().rect();
    int cellCountX = 1, cellCountY = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        cellCountX = _constraintCount;
        if (count > cellCountX) cellCountY = (count + cellCountX - 1) / cellCountX;
    } else if (_constraint == Constraint::FixedRowCount) {
        cellCountY = _constraintCount;
        if (count > cellCountY) cellCountX = (count + cellCountY - 1) / cellCountY;
    } else {
        auto fit = [](float space, float pad, float cell, float gap) {
            if (cell + gap <= 0) return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((space - pad + gap + 0.001f) / (cell + gap))));
        };
        cellCountX = fit(r.width, static_cast<float>(padding().horizontal()), _cellSize.x, _spacing.x);
        cellCountY = fit(r.height, static_cast<float>(padding().vertical()), _cellSize.y, _spacing.y);
    }
    // The corner's number holds one flag per axis: LowerRight is 3, which gives 1 and 1, so both
    // axes run backwards.
    const int cornerX = static_cast<int>(_startCorner) % 2;
    const int cornerY = static_cast<int>(_startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    // The start axis is filled before stepping to the next line. The actual counts are limited to
    // the cells in use, so alignment works on the occupied block: 5 children with room for 4
    // columns use 4 by at most 2.
    if (_startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, (count + cellsPerMainAxis - 1) / cellsPerMainAxis);
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, (count + cellsPerMainAxis - 1) / cellsPerMainAxis);
    }
    const Vector2 required{static_cast<float>(actualX) * _cellSize.x + static_cast<float>(actualX - 1) * _spacing.x,
                           static_cast<float>(actualY) * _cellSize.y + static_cast<float>(actualY - 1) * _spacing.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int posX, posY;
        // With 3 cells per line, child 5 lands at 2 on the start axis and 1 on the other.
        if (_startAxis == Axis::Horizontal) {
            posX = i % cellsPerMainAxis;
            posY = i / cellsPerMainAxis;
        } else {
            posX = i / cellsPerMainAxis;
            posY = i % cellsPerMainAxis;
        }
        // Mirrors within the occupied block, not the whole rect: of 3 columns, column 0 becomes 2.
        if (cornerX == 1) posX = actualX - 1 - posX;
        if (cornerY == 1) posY = actualY - 1 - posY;
        auto& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(posX), _cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(posY), _cellSize.y);
    }
}

}  // namespace engine::ui
