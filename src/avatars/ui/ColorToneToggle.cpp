#include "avatars/ui/ColorToneToggle.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void ColorToneToggle::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<ColorToneToggle>("Tolvan.ColorToneToggle")
            .Base<engine::Component>()
            .Field("Toggle", &ColorToneToggle::Toggle)
            .Field("ColorImage", &ColorToneToggle::ColorImage);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
