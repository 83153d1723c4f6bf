/*
 * Scatters the states of one animation player in a single pass: each state draws its own start
 * time and, with a variance set, its own speed factor. The component then destroys itself unless
 * told to stay.
 */
#include "creatures/anim/IdleRandomizerForLegacyAnim.h"

#include <cmath>
#include <limits>
#include <memory>

#include "engine/animation/Animation.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

bool IdleRandomizerForLegacyAnim::HasLegacyAnimation() const {
    return gameObject()->GetComponent<engine::Animation>() != nullptr;
}

void IdleRandomizerForLegacyAnim::Awake() {
    if (auto* player = gameObject()->GetComponent<engine::Animation>()) {
        const float delay = UsesCustomDelay() ? customRandomDelayInSecs : (player->clip ? player->clip->length : 0.0f);
        const bool varySpeed = std::abs(randomSpeedVariance) > std::numeric_limits<float>::denorm_min();
        for (const std::unique_ptr<engine::AnimationState>& state : player->states()) {
            state->time = delay * engine::Random::Value();
            // The factor is centred on 1: a variance of 0.2 scales the speed by 0.9 to 1.1.
            if (varySpeed) state->speed *= 1.0f + (engine::Random::Value() - 0.5f) * randomSpeedVariance;
        }
    }
    if (DestroyWhenApplied) engine::Object::Destroy(this);
}

}  // namespace tolvan
