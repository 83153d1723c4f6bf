/*
 * Supplies what concrete groups share: the children taking part, the totals reported for each
 * axis, and the arithmetic that places a child. The horizontal input pass fills rectChildren_, so
 * it has to run before anything that reads the list. Enabled groups also sit in a static list,
 * from which LayoutRebuilder finds what to rebuild.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/FrameHooks.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace tolvan::engine {

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::Of(transform()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (Transform* child : transform()->children()) {
        RectTransform* rt = RectTransform::Of(child);
        if (rt == nullptr || !rt->gameObject()->activeInHierarchy()) continue;
        if (LayoutUtility::IgnoresLayout(rt)) continue;
        rectChildren_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
}

// Splits the space left over by the alignment fraction. In a width of 200 with padding 10 and 10,
// content of 100 leaves 80, so at fraction 0.5 it starts at 10 + 40 = 50. Content too large gives
// a negative surplus: 220 starts at 10 - 20 = -10, overflowing both sides equally.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = rectTransform()->rect().size()[axis];
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) const {
    if (child == nullptr) return;
    // Vertical positions are measured from the top edge, so they grow downwards.
    child->SetInsetFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
    if (child == nullptr) return;
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::OnEnable() {
    FrameHooks::EnsureInstalled();
    enabled_.push_back(this);
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::OnDisable() { enabled_.erase(std::remove(enabled_.begin(), enabled_.end(), this), enabled_.end()); }

}  // namespace tolvan::engine
