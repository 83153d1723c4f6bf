#pragma once

// The template of a drag-menu slot kind among the visual database's misc elements.

#include "engine/scene/Template.h"
#include "world/assets/ComponentTemplate.h"

namespace tolvan {

class UiPrefabsMisc;

class DragMenuSlotTemplate {
public:
    // Empty before the visual database's bundle is there or when it lacks the kind.
    static engine::Template Of(ComponentTemplate UiPrefabsMisc::*slot);
};

}  // namespace tolvan
