/*
 * Makes the tab component known to the type registry, exposing its toggle and icon as named
 * fields, and runs that registration only once.
 */
#include "avatars/ui/SkinTabToggleUI.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void SkinTabToggleUI::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<SkinTabToggleUI>("Tolvan.SkinTabToggleUI")
            .Base<engine::Component>()
            .Field("Toggle", &SkinTabToggleUI::Toggle)
            .Field("TabIcon", &SkinTabToggleUI::TabIcon);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
