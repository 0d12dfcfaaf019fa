#pragma once
// The interfaces of the layout system.
//
// A layout element reports sizes (min, preferred, flexible per axis; a negative value
// means "no opinion"); the component with the highest layoutPriority on an object wins,
// ties take the largest value. A layout controller sets sizes and positions: a layout
// group places its children, a self controller (a content size fitter) sizes its own rect.
// A rebuild runs in four passes: horizontal inputs bottom-up, horizontal control top-down,
// then the same for the vertical axis, so heights can depend on the widths just set
// (wrapped text).

namespace engine::ui {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its children.
class ILayoutGroup : public ILayoutController {};

// A controller of its own rectangle; runs before the object's other controllers.
class ILayoutSelfController : public ILayoutController {};

// An object whose element says so is left out by its parent's layout group.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine::ui
