/*
 * Lays out children in a line in two steps per axis. CalcAlongAxis combines the children's sizes
 * into totals for the group, and SetChildrenAlongAxis compares those totals with the actual size
 * to decide how far children grow or shrink. Measuring an axis therefore has to come before
 * placing it, with the same isVertical and the same children. Both steps take child sizes from
 * GetChildSizes, which keeps them in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace tolvan::engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool childForceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // An uncontrolled child reports its current size as both min and preferred, so its cell cannot
    // shrink below it. Force-expand can still make the cell larger than the child.
    if (!controlSize) {
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (childForceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True for the cross axis: the width of a column or the height of a row. There the largest
    // child sets the totals, while along the main axis the sizes add up.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const std::size_t count = rectChildren_.size();
    for (std::size_t i = 0; i < count; ++i) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(rectChildren_[i], axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && count > 0) {
        // The loop added a gap after every child, one too many: three children of 50 with spacing
        // 10 sum to 180 and need 170.
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // A child may report a preferred size below its min; the total must not, since placing
    // interpolates from min to preferred.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform()->rect().size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const int count = static_cast<int>(rectChildren_.size());
    // Reversing changes only the order in which children are visited; positions still advance from
    // the start. With no children start equals end in both directions, so the loops do not run.
    const int start = reverseArrangement ? count - 1 : 0;
    const int end = reverseArrangement ? -1 : count;
    const int step = reverseArrangement ? -1 : 1;
    if (alongOtherAxis) {
        const float innerSize = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        for (int i = start; i != end; i += step) {
            RectTransform* child = rectChildren_[static_cast<std::size_t>(i)];
            float min = 0, preferred = 0, flexible = 0;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            // With an inner size of 200, min 50 and preferred 120, a child gets 120, or the full
            // 200 when flexible. With an inner size of 30 it keeps 50 and overflows. The inner max
            // keeps the upper bound from falling below min, which std::clamp requires.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0.0f ? size : preferred));
            const float startOffset = GetStartOffset(axis, required);
            if (controlSize) {
                if (!controlledChildrenKeepCrossAxis) SetChildAlongAxis(child, axis, startOffset, required);
            } else {
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignmentOnAxis;
                SetChildAlongAxis(child, axis, startOffset + offsetInCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexibleMultiplier = 0.0f;
    const float surplus = size - totalPreferred_[axis];
    // Room beyond the preferred total either moves the whole block by the alignment, when nothing
    // is flexible, or is shared out. With 100 left over and flexible sizes 1 and 3 the multiplier
    // is 25, so the children gain 25 and 75. The padding is taken off because the total includes
    // it and GetStartOffset is given the children's extent alone.
    if (surplus > 0.0f) {
        if (totalFlexible_[axis] == 0.0f)
            pos = GetStartOffset(axis, totalPreferred_[axis] -
                                           static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
        else itemFlexibleMultiplier = surplus / totalFlexible_[axis];
    }
    float minMaxLerp = 0.0f;
    // Equal totals would divide by zero. For totals of 100 and 200 and a size of 150 the factor is
    // 0.5, so a child with min 40 and preferred 80 gets 60. Below the min total it stays 0 and the
    // children overflow at their min sizes.
    if (totalMin_[axis] != totalPreferred_[axis])
        minMaxLerp = Mathf::Clamp01((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]));
    for (int i = start; i != end; i += step) {
        RectTransform* child = rectChildren_[static_cast<std::size_t>(i)];
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp);
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            // The child keeps its size and is aligned within its cell: a 60 wide child in a cell
            // of 100 moves by 20 at an alignment of 0.5.
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignmentOnAxis;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, so uncontrolled children stay evenly
        // spaced in cells that grew.
        pos += childSize + spacing;
    }
}

}  // namespace tolvan::engine
