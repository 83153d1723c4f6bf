/*
 * Registers the listener as a component without fields, so its two actions are set from code, not
 * template data.
 */
#include "engine/scene/TypeBuilder.h"
#include "ui/widgets/PointerListener.h"

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void PointerListener::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<PointerListener>("Tolvan.PointerListener").Base<engine::Component>();
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
