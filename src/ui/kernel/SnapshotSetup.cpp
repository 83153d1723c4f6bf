/*
 * Registers the snapshot rig's camera and model root as named fields of its component type.
 */
#include "ui/kernel/SnapshotSetup.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void SnapshotSetup::RegisterType() {
    // A function-local static runs its initialiser once, so repeated calls do not register again.
    static const bool registered = [] {
        engine::TypeRegistry::Register<SnapshotSetup>("Tolvan.SnapshotSetup")
            .Base<engine::Component>()
            .Field("SnapshotCamera", &SnapshotSetup::SnapshotCamera)
            .Field("SnapshotObjectRoot", &SnapshotSetup::SnapshotObjectRoot);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
