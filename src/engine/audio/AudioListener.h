#pragma once

// Where the sounds are heard from: the newest enabled listener's object position.

#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace tolvan::engine {

class AudioListener : public Component {
public:
    // The position of the current listener, or nothing when none is enabled.
    static std::optional<Vector3> Position();
    static AudioListener* Current();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tolvan::engine
