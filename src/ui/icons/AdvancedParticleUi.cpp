/*
 * Gives a particle a random direction and speed once, in Setup, and then tints and moves it on
 * each update from its age as a share of its lifetime. UpdateInternal returns false when the
 * lifetime is used up, which ends the particle's run.
 */
#include "ui/icons/AdvancedParticleUi.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Time.h"

namespace tolvan {

engine::Color ParticleColorGradient::Evaluate(float t) const {
    if (keys.empty()) return engine::Color::white;
    if (t <= keys.front().time) return keys.front().color;
    // Stops at the first key not earlier than t, so the keys should be in ascending time. With
    // keys at 0.2 and 0.6, t = 0.3 lies (0.3 - 0.2) / 0.4 = 0.25 of the way from the first colour
    // to the second.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        const Key& from = keys[i - 1];
        const Key& to = keys[i];
        const float span = to.time - from.time;
        return engine::Color::Lerp(from.color, to.color, span > 0.0f ? (t - from.time) / span : 1.0f);
    }
    return keys.back().color;
}

void AdvancedParticleUi::RegisterType() {
    static const bool registered = [] {
        ParticleUi::RegisterType();
        engine::TypeRegistry::Register<ParticleColorGradient::Key>("Tolvan.ParticleColorGradientKey")
            .Field("time", &ParticleColorGradient::Key::time)
            .Field("color", &ParticleColorGradient::Key::color);
        engine::TypeRegistry::Register<ParticleColorGradient>("Tolvan.ParticleColorGradient")
            .Field("keys", &ParticleColorGradient::keys);
        engine::TypeRegistry::Register<AdvancedParticleUi>("Tolvan.AdvancedParticleUi")
            .Base<ParticleUi>()
            .Field("minMovementDirection", &AdvancedParticleUi::minMovementDirection)
            .Field("maxMovementDirection", &AdvancedParticleUi::maxMovementDirection)
            .Field("alphaCurve", &AdvancedParticleUi::alphaCurve);
        return true;
    }();
    (void)registered;
}

void AdvancedParticleUi::Setup() {
    ParticleUi::Setup();
    // It fades in by its gradient, not from the mixed colour at once.
    engine::Color hidden = color;
    hidden.a = 0.0f;
    if (engine::Image* image = iconImage.Get()) image->SetColor(hidden);
    // One random number serves all three components, so directions lie on the line between the two
    // limits. Normalizing then keeps the speed independent of r: (1,0,0) and (0,1,0) at r = 0.5
    // give (0.5,0.5,0), which becomes about (0.71,0.71,0).
    const float r = engine::Random::Value();
    const engine::Vector3 direction =
        engine::Vector3::LerpUnclamped(minMovementDirection, maxMovementDirection, r).normalized();
    movementVector = direction * engine::Random::Range(minSpeed, maxSpeed);
}

bool AdvancedParticleUi::UpdateInternal() {
    age += engine::Time::deltaTime();
    // Tested before the division, so t stays below 1 and a lifetime of zero ends the particle
    // here.
    if (age >= lifeTime) return false;
    const float t = age / lifeTime;
    if (engine::Image* image = iconImage.Get()) image->SetColor(color * alphaCurve.Evaluate(t));
    MoveAndFlip(t);
    return true;
}

}  // namespace tolvan
