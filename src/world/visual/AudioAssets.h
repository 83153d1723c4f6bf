#pragma once

// The visual database's audio record: the template of the audio manager.

#include "engine/scene/Template.h"

namespace tolvan {

class AudioAssets {
public:
    engine::Template AudioManager;

    static void RegisterType();
};

}  // namespace tolvan
