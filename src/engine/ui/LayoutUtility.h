#pragma once

// The sizes the layout reads from a rect transform's layout elements (ILayoutElement.h).
// Axis 0 is horizontal, 1 vertical. Without any element: min 0, preferred 0, flexible 0;
// the preferred size is never below the min size.

namespace tolvan::engine {

class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }
    // An enabled ILayoutIgnorer on the object says so.
    static bool IgnoresLayout(const RectTransform* rect);
};

}  // namespace tolvan::engine
