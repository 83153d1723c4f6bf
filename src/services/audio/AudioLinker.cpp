/*
 * Registers the sound tables and their fields by name, so that the asset reader can fill them from
 * JSON. Each single sound is read as a reference through AudioEventField, while AudioLinker takes
 * the three tables as nested fields.
 */
#include "engine/scene/TypeBuilder.h"
#include "services/audio/AudioLinker.h"

namespace tolvan {

void AudioLinker::RegisterType() {
    static const bool registered = [] {
        UiSounds::RegisterType();
        engine::TypeRegistry::Register<InteractionSounds>("Tolvan.InteractionSounds")
            .FieldWith("CropHarvestSound", AudioEventField(&InteractionSounds::CropHarvestSound))
            .FieldWith("CropSeedingSound", AudioEventField(&InteractionSounds::CropSeedingSound))
            .FieldWith("CropFertilizeSound", AudioEventField(&InteractionSounds::CropFertilizeSound))
            .FieldWith("PlaceConstructionSite", AudioEventField(&InteractionSounds::PlaceConstructionSite));
        // The leading qualification is needed because inside AudioLinker the plain name means the
        // data member, not the type.
        engine::TypeRegistry::Register<::tolvan::AmbientSounds>("Tolvan.AmbientSounds")
            .FieldWith("AmbienceRain", AudioEventField(&::tolvan::AmbientSounds::AmbienceRain));
        engine::TypeRegistry::Register<AudioLinker>("Tolvan.AudioLinker")
            .Field("Ui", &AudioLinker::Ui)
            .Field("AmbientSounds", &AudioLinker::AmbientSounds)
            .Field("CustomInteractionSounds", &AudioLinker::CustomInteractionSounds);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
