#pragma once

#include "engine/scene/Component.h"

namespace tolvan {

// The client's one sound service, reached as `Game.AUDIO`.
class AudioManager : public engine::Component {
public:
    // The live audio manager, or nullptr when none exists.
    static AudioManager* Instance();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace tolvan
