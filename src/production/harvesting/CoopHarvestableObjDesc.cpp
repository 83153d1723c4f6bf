/*
 * Registers the cooperative harvestable's design record, adding its player count, help message,
 * waiting clips and camera flag to what HarvestableObjDesc registers.
 */
#include "production/harvesting/CoopHarvestableObjDesc.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/AnimationAssets.h"

namespace tolvan {

void CoopHarvestableObjDesc::RegisterType() {
    static const bool registered = [] {
        using D = CoopHarvestableObjDesc;
        // The two clips go through ClipField, while the number, the string and the flag are bound
        // directly by member pointer.
        engine::TypeRegistry::Register<D>("Tolvan.CoopHarvestableObjDesc")
            .Base<HarvestableObjDesc>()
            .Field("playersRequired", &D::playersRequired)
            .Field("coopHelpMessage", &D::coopHelpMessage)
            .FieldWith("waitingToInteractClipWithTool", ClipField(&D::waitingToInteractClipWithTool))
            .FieldWith("waitingToInteractClipNoTool", ClipField(&D::waitingToInteractClipNoTool))
            .Field("rotateToCamera", &D::rotateToCamera);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
