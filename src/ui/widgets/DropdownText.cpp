/*
 * Registers the component's two handles under their field names; the function-local static makes
 * the registration run once, however often the method is called.
 */
#include "engine/scene/TypeBuilder.h"
#include "ui/widgets/DropdownText.h"

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void DropdownText::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<DropdownText>("Tolvan.DropdownText")
            .Base<engine::Component>()
            .Field("dropdown", &DropdownText::dropdown)
            .Field("text", &DropdownText::text);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
