/*
 * Registers the marker component with the engine's type registry as a plain engine::Component,
 * with no fields to read, since its presence alone carries the meaning.
 */
#include "production/harvesting/NoIHarvestableObjAnimationDirectorNeeded.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void NoIHarvestableObjAnimationDirectorNeeded::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<NoIHarvestableObjAnimationDirectorNeeded>(
            "Tolvan.NoIHarvestableObjAnimationDirectorNeeded")
            .Base<engine::Component>();
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
