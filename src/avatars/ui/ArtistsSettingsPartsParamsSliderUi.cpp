/*
 * Makes the slider row known to the type registry, with its slider and label bound by name.
 */
#include "avatars/ui/ArtistsSettingsPartsParamsSliderUi.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void ArtistsSettingsPartsParamsSliderUi::RegisterType() {
    // A static initialiser runs only once, so several windows may call this without registering
    // the type again.
    static const bool registered = [] {
        engine::TypeRegistry::Register<ArtistsSettingsPartsParamsSliderUi>("Tolvan.ArtistsSettingsPartsParamsSliderUi")
            .Base<engine::Component>()
            .Field("Slider", &ArtistsSettingsPartsParamsSliderUi::Slider)
            .Field("SliderLabel", &ArtistsSettingsPartsParamsSliderUi::SliderLabel);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
