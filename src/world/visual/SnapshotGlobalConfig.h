#pragma once

// The snapshot set-ups of customization parts: a default one and, per part category, the
// set-up for the part itself and the one for the part on its anchor.

#include <string>
#include <vector>

#include "world/assets/ComponentTemplate.h"

namespace tolvan {

struct PartSnapshotData {
    std::string Part;
    ComponentTemplate Snapshot;
    ComponentTemplate SnapshotAnchor;
};

class SnapshotGlobalConfig {
public:
    ComponentTemplate DefaultCustomizationSnapshotSetup;
    std::vector<PartSnapshotData> CustomizationSnapshotSetups;

    // The first entry whose Part is `category` (exact, case-sensitive): its anchor set-up
    // when `needAnchor`, else its own; none when no entry matches.
    const ComponentTemplate* FindSetup(const std::string& category, bool needAnchor) const;

    static void RegisterType();
};

}  // namespace tolvan
