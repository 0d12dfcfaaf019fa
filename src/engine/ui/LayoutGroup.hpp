#pragma once
// The base of layout groups: components that size and place their children.
//
// Children taking part are the active ones with a RectTransform that do not ignore
// layout. A group is also a layout element: it reports the totals its children need, so
// groups nest and a content size fitter can size a group's rect to them. A group marks
// itself for a rebuild when it is enabled or disabled, when its settings change, and when
// the set or order of its active children changes (checked each frame).

#include "engine/ui/Geometry.hpp"
#include "engine/ui/LayoutInterfaces.hpp"
#include "engine/ui/UIBehaviour.hpp"

#include <utility>
#include <vector>

namespace engine::ui {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding() const { return _padding; }
    void set_padding(RectOffset value) { Set(_padding, value); }
    TextAnchor childAlignment() const { return _childAlignment; }
    void set_childAlignment(TextAnchor value) { Set(_childAlignment, value); }

    // ILayoutElement: what the children need, computed by the CalculateLayoutInput passes.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override = 0;
    float minWidth() const override { return _totalMin[0]; }
    float preferredWidth() const override { return _totalPreferred[0]; }
    float flexibleWidth() const override { return _totalFlexible[0]; }
    float minHeight() const override { return _totalMin[1]; }
    float preferredHeight() const override { return _totalPreferred[1]; }
    float flexibleHeight() const override { return _totalFlexible[1]; }
    int layoutPriority() const override { return 0; }

    // Queues a rebuild of this group's layout.
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void Update() override;

    const std::vector<RectTransform*>& rectChildren() const { return _rectChildren; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return _totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
    // 0, 0.5 or 1: where the children sit on the axis when there is room to spare.
    float GetAlignmentOnAxis(int axis) const;
    // Where content of the given size starts on the axis, padding and alignment applied.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child from the left (axis 0) or top (axis 1) edge, keeping or setting its size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

private:
    std::vector<std::pair<const GameObject*, bool>> ChildSignature() const;

    RectOffset _padding{};
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> _rectChildren;
    Vector2 _totalMin{}, _totalPreferred{}, _totalFlexible{};
    std::vector<std::pair<const GameObject*, bool>> _lastChildren;
};

// Children in one row or column.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return _spacing; }
    void set_spacing(float value) { Set(_spacing, value); }
    bool childForceExpandWidth() const { return _forceExpandWidth; }
    void set_childForceExpandWidth(bool value) { Set(_forceExpandWidth, value); }
    bool childForceExpandHeight() const { return _forceExpandHeight; }
    void set_childForceExpandHeight(bool value) { Set(_forceExpandHeight, value); }
    bool childControlWidth() const { return _controlWidth; }
    void set_childControlWidth(bool value) { Set(_controlWidth, value); }
    bool childControlHeight() const { return _controlHeight; }
    void set_childControlHeight(bool value) { Set(_controlHeight, value); }
    bool reverseArrangement() const { return _reverse; }
    void set_reverseArrangement(bool value) { Set(_reverse, value); }

protected:
    // The sizes of the children along the axis (on the row's axis or across it).
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
    std::vector<RectTransform*> Ordered() const;

    float _spacing = 0;
    bool _forceExpandWidth = true;
    bool _forceExpandHeight = true;
    bool _controlWidth = true;
    bool _controlHeight = true;
    bool _reverse = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

// Children in a grid of equal cells.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const { return _startCorner; }
    void set_startCorner(Corner value) { Set(_startCorner, value); }
    Axis startAxis() const { return _startAxis; }
    void set_startAxis(Axis value) { Set(_startAxis, value); }
    Vector2 cellSize() const { return _cellSize; }
    void set_cellSize(Vector2 value) { Set(_cellSize, value); }
    Vector2 spacing() const { return _spacing; }
    void set_spacing(Vector2 value) { Set(_spacing, value); }
    Constraint constraint() const { return _constraint; }
    void set_constraint(Constraint value) { Set(_constraint, value); }
    int constraintCount() const { return _constraintCount; }
    void set_constraintCount(int value) { Set(_constraintCount, value < 1 ? 1 : value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Vector2 _cellSize{100, 100};
    Vector2 _spacing{};
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace engine::ui
