/*
 * Makes the fishing record known to the type registry by its content name, so that content can
 * fill the cast timing and the perfect-cast drops on top of the harvestable base's fields.
 */
#include "production/harvesting/FishableObjDesc.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void FishableObjDesc::RegisterType() {
    static const bool registered = [] {
        using D = FishableObjDesc;
        engine::TypeRegistry::Register<D>("Tolvan.FishableObjDesc")
            .Base<HarvestableObjDesc>()
            .Field("perfectCastWindow", &D::perfectCastWindow)
            .Field("fullBarMoveTime", &D::fullBarMoveTime)
            .Field("perfectCastDropEntries", &D::perfectCastDropEntries);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
