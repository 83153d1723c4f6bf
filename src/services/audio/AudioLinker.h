#pragma once

// The tables of named sounds that the rest of the client plays by name, reached as
// `Game.AUDIO.AudioLinker`.

#include "services/audio/AudioEvent.h"
#include "services/audio/UiSounds.h"

namespace tolvan {

// Sounds of the crop and construction interactions; all flat.
struct InteractionSounds {
    AudioEventPtr CropHarvestSound;
    AudioEventPtr CropSeedingSound;
    AudioEventPtr CropFertilizeSound;
    AudioEventPtr PlaceConstructionSite;
};

// The outdoor ambience while it rains.
struct AmbientSounds {
    AudioEventPtr AmbienceRain;
};

class AudioLinker {
public:
    UiSounds Ui;
    ::tolvan::AmbientSounds AmbientSounds;
    InteractionSounds CustomInteractionSounds;
    std::string name;

    static void RegisterType();
};

}  // namespace tolvan
