/*
 * Sets the size of a rect transform from its own layout sizes, one axis at a time, and lists the
 * enabled fitters for others to read.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <algorithm>

#include "engine/time/FrameHooks.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace tolvan::engine {

void ContentSizeFitter::Fit(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (rt == nullptr) return;
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    // An unconstrained axis keeps whatever size it has.
    if (mode == FitMode::Unconstrained) return;
    const float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    // The size is set for the current anchors, so stretched anchors stay as they are.
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::OnEnable() {
    FrameHooks::EnsureInstalled();
    enabled_.push_back(this);
    // Enabling does not fit at once; it only asks for a layout rebuild.
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void ContentSizeFitter::OnDisable() {
    enabled_.erase(std::remove(enabled_.begin(), enabled_.end(), this), enabled_.end());
}

}  // namespace tolvan::engine
