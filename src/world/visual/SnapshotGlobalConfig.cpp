/*
 * Looks up the snapshot set-up for a part category and registers the two record types that hold
 * the set-ups.
 */
#include "world/visual/SnapshotGlobalConfig.h"

#include "world/visual/UiIconSnapshotSetups.h"
#include "world/visual/VisualRecordFields.h"

namespace tolvan {

// The pointer leads into the vector, so changing the vector can invalidate it. The default set-up
// is not substituted when nothing matches.
const ComponentTemplate* SnapshotGlobalConfig::FindSetup(const std::string& category, bool needAnchor) const {
    // Bound by reference on purpose: the address of a copy's member would dangle after the return.
    for (const PartSnapshotData& entry : CustomizationSnapshotSetups) {
        if (entry.Part == category) return needAnchor ? &entry.SnapshotAnchor : &entry.Snapshot;
    }
    return nullptr;
}

void SnapshotGlobalConfig::RegisterType() {
    static const bool registered = [] {
        // One class name serves all three set-up fields.
        constexpr const char* setup = UiIconSnapshotSetups::SetupClass;
        VisualRecordFields<PartSnapshotData>("Tolvan.PartSnapshotData")
            .Value("Part", &PartSnapshotData::Part)
            .Component("Snapshot", &PartSnapshotData::Snapshot, setup)
            .Component("SnapshotAnchor", &PartSnapshotData::SnapshotAnchor, setup);
        VisualRecordFields<SnapshotGlobalConfig>("Tolvan.SnapshotGlobalConfig")
            .Component("DefaultCustomizationSnapshotSetup", &SnapshotGlobalConfig::DefaultCustomizationSnapshotSetup,
                       setup)
            .Value("CustomizationSnapshotSetups", &SnapshotGlobalConfig::CustomizationSnapshotSetups);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
