#pragma once

#include "engine/scene/Component.h"

namespace tolvan {

// Binds an authored control to the music volume (dB).
class AudioUIControls : public engine::Component {
public:
    void setMusicVolume(float value);

    static void RegisterType();
};

}  // namespace tolvan
