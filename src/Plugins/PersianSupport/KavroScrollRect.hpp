#pragma once
// The scroll view of the scrolling panels: the standard scroll view, whose content moves
// `scrollFactor` times as far as the finger while dragging (twice by default). The scroll
// wheel is not multiplied.

#include "engine/ui/ScrollRect.hpp"

namespace Plugins::PersianSupport {

class KavroScrollRect : public engine::ui::ScrollRect {
public:
    float scrollFactor() const { return m_ScrollFactor; }
    void set_scrollFactor(float factor) { m_ScrollFactor = factor; }

protected:
    float DragTravelScale() const override { return m_ScrollFactor; }

private:
    float m_ScrollFactor = 2.0f;
};

}  // namespace Plugins::PersianSupport
