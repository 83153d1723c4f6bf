#pragma once

#include "engine/scene/Component.h"

namespace tolvan {

// Plays the game's fanfares on game events; placed by the scene's content.
class AudioDirector : public engine::Component {
public:
    void Awake() override;

    int frameLastFanfarePlayed = -1;
};

}  // namespace tolvan
