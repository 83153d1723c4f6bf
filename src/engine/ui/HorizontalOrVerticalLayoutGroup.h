#pragma once

// Places the children in a row (horizontal) or a column (vertical, top down) with spacing
// between them. Along each axis a child gets, when the group controls that size, a size
// between its min and preferred size (by how much room there is) plus a share of the
// remaining room by its flexible size (force-expand makes every flexible size at least 1);
// without size control a child keeps its size and only moves. Along the cross axis each
// child gets the inner size clamped to its min..preferred range (all of it when flexible),
// placed by childAlignment.

#include "engine/ui/LayoutGroup.h"

namespace tolvan::engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

protected:
    // Along the cross axis, children whose size the group controls are neither moved nor
    // resized (their own placement stands).
    bool controlledChildrenKeepCrossAxis = false;

    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool childForceExpand, float& min,
                       float& preferred, float& flexible) const;
};

}  // namespace tolvan::engine
