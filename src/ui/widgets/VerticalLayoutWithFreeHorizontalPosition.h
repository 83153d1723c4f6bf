#pragma once

// A column that stacks its children as usual but leaves the horizontal placement of the
// children whose width it controls to the children themselves.

#include "engine/ui/VerticalLayoutGroup.h"

namespace tolvan {

class VerticalLayoutWithFreeHorizontalPosition : public engine::VerticalLayoutGroup {
public:
    static void RegisterType();

    VerticalLayoutWithFreeHorizontalPosition() { controlledChildrenKeepCrossAxis = true; }
};

}  // namespace tolvan
