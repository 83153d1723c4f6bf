/*
 * Registers the spacer type once, after its base type, and exposes its id to the registry under
 * the field name "uniqueId".
 */
#include "engine/scene/TypeBuilder.h"
#include "ui/hud/EmptySpaceHud.h"

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void EmptySpaceHud::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<EmptySpaceHud>("Tolvan.EmptySpaceHud")
            .Base<BaseUi>()
            .Field("uniqueId", &EmptySpaceHud::uniqueId);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
