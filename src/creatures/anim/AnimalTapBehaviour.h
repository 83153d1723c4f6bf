#pragma once

// An animal's reaction to the player's tap: its sound.

#include "engine/scene/Component.h"
#include "services/audio/AudioPlayerField.h"

namespace tolvan {

class AnimalTapBehaviour : public engine::Component {
public:
    AudioPlayerField Sound;

    void OnTap() { Sound.Play(this); }
};

}  // namespace tolvan
