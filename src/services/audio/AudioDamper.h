#pragma once

// One source of music damping: near a sound-heavy place (by distance to the listener) or
// while a sound plays (fixed factor). 1 means no damping, 0 full damping; the quietest
// registered damper sets the music volume each frame.

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace tolvan {

enum class AudioDampingMode { ByDistance = 0, Fixed = 1 };

class AudioDamper : public engine::Component {
public:
    std::string _comment;
    bool dampenMusic = true;
    AudioDampingMode DampingMode = AudioDampingMode::ByDistance;
    // Inner and outer distance of ByDistance; outer is greater than inner.
    engine::Vector2 dampingDistance{5.0f, 14.0f};
    float FixedDampingFactor = 0.0f;

    bool DampenMusic() const { return dampenMusic; }
    float CalculateDampingFactor(const engine::Vector3& listenerPosition) const;

    void Awake() override;
    void OnDestroy() override;

    static void RegisterType();
};

}  // namespace tolvan
