/*
 * Computes how much one damper lowers the music, from the listener's distance or as a fixed value,
 * and keeps the component registered with the audio manager from Awake to OnDestroy.
 */
#include "services/audio/AudioDamper.h"

#include <algorithm>

#include "core/Game.h"
#include "engine/math/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "services/audio/AudioManager.h"

namespace tolvan {

float AudioDamper::CalculateDampingFactor(const engine::Vector3& listenerPosition) const {
    if (DampingMode == AudioDampingMode::Fixed) return FixedDampingFactor;
    const float distance = glm::length(glm::vec3(listenerPosition) - glm::vec3(transform()->position()));
    const float inner = dampingDistance.x;
    const float outer = dampingDistance.y;
    // Tested before the band check, so a point beyond outer gives 1 whatever inner is.
    if (distance > outer) return 1.0f;
    // A band authored the wrong way round would divide by zero or go negative.
    if (!(outer > inner)) return 0.0f;
    // With the band 5 to 14, distance 9.5 gives 4.5 / 9 = 0.5, and distance 3 is clamped to 0.
    return std::max(0.0f, distance - inner) / (outer - inner);
}

void AudioDamper::Awake() {
    if (AudioManager* manager = Game::AUDIO()) manager->RegisterAudioDamper(this);
}

void AudioDamper::OnDestroy() {
    // Existing only looks up the current manager, so teardown here cannot create one.
    if (AudioManager* manager = AudioManager::Existing()) manager->UnregisterAudioDamper(this);
}

void AudioDamper::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<AudioDamper>("Tolvan.AudioDamper")
            .Base<engine::Component>()
            .Field("_comment", &AudioDamper::_comment)
            .Field("dampenMusic", &AudioDamper::dampenMusic)
            .Field("DampingMode", &AudioDamper::DampingMode)
            .Field("dampingDistance", &AudioDamper::dampingDistance)
            .Field("FixedDampingFactor", &AudioDamper::FixedDampingFactor);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
