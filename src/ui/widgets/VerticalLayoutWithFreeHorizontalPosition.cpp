/*
 * Only registers the type, on top of the engine's vertical layout group; the differing placement
 * comes from a flag that the constructor sets in the header.
 */
#include "engine/scene/TypeBuilder.h"
#include "ui/widgets/VerticalLayoutWithFreeHorizontalPosition.h"

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void VerticalLayoutWithFreeHorizontalPosition::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<VerticalLayoutWithFreeHorizontalPosition>(
            "Tolvan.VerticalLayoutWithFreeHorizontalPosition")
            .Base<engine::VerticalLayoutGroup>();
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
