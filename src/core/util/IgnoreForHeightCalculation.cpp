/*
 * Puts the component type into the engine's type registry; the function-local static runs the
 * registration on the first call and skips it afterwards.
 */
#include "core/util/IgnoreForHeightCalculation.h"
#include "engine/scene/TypeBuilder.h"

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void IgnoreForHeightCalculation::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<IgnoreForHeightCalculation>("Tolvan.IgnoreForHeightCalculation")
            .Base<engine::Component>();
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
