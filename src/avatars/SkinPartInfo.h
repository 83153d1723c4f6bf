#pragma once

// Names the snapshot rig a part (or every part below this object) is photographed with, when
// the rig of its category would frame it badly.

#include "engine/scene/Component.h"
#include "world/assets/ComponentTemplate.h"

namespace tolvan {

class SkinPartInfo : public engine::Component {
public:
    static void RegisterType();

    // A rig template carrying a SnapshotSetup.
    ComponentTemplate snapshot;
};

}  // namespace tolvan
