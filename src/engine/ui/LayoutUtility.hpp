#pragma once
// Reads the combined layout sizes of an object: among its enabled layout elements the
// highest layoutPriority wins; equal priorities take the largest value; negative values
// do not count. min defaults to 0, preferred to max(min, 0) and is never below min,
// flexible defaults to 0.

#include "engine/ui/LayoutInterfaces.hpp"

namespace engine::ui {

class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }
    // Whether the parent's layout group leaves this object out.
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine::ui
