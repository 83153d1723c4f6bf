/*
 * Runs the life of one pooled particle. Setup rolls a fresh colour, size and velocity; after that
 * each UpdateInternal call ages, fades and moves the particle until it returns false. Setup must
 * run before each reuse, since age and the shown frame carry over from the previous life.
 */
#include "ui/icons/ParticleUi.h"

#include <cmath>
#include <utility>

#include "engine/math/Random.h"
#include "engine/math/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"

namespace tolvan {

void ParticleUi::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<ParticleUi>("Tolvan.ParticleUi")
            .Base<engine::Component>()
            .Field("lifeTime", &ParticleUi::lifeTime)
            .Field("sprites", &ParticleUi::sprites)
            .Field("iconImage", &ParticleUi::iconImage)
            .Field("minColor", &ParticleUi::minColor)
            .Field("maxColor", &ParticleUi::maxColor)
            .Field("minScale", &ParticleUi::minScale)
            .Field("maxScale", &ParticleUi::maxScale)
            .Field("minSpeed", &ParticleUi::minSpeed)
            .Field("maxSpeed", &ParticleUi::maxSpeed);
        return true;
    }();
    (void)registered;
}

void ParticleUi::OnDestroy() {
    // Emptied before the call so that the loss is reported once at most; after a normal recycle it
    // is already empty and nothing happens.
    if (OnLostWhileHandedOut) std::exchange(OnLostWhileHandedOut, {})();
}

void ParticleUi::Setup() {
    age = 0.0f;
    // One random value mixes all four channels, so the colour lies on the straight line between
    // the two limits and never takes a hue from outside it.
    const float mix = engine::Random::Value();
    color = engine::Color(minColor.r + (maxColor.r - minColor.r) * mix, minColor.g + (maxColor.g - minColor.g) * mix,
                          minColor.b + (maxColor.b - minColor.b) * mix, minColor.a + (maxColor.a - minColor.a) * mix);
    if (engine::Image* image = iconImage.Get()) image->SetColor(color);
    const float scale = engine::Random::Range(minScale, maxScale);
    transform()->SetLocalScale({scale, scale, 1.0f});
    const float angle = glm::radians(engine::Random::Range(0.0f, 360.0f));
    movementVector =
        engine::Vector3(std::cos(angle), std::sin(angle), 0.0f) * engine::Random::Range(minSpeed, maxSpeed);
    // The -1 makes ShowFrame(0) set the sprite even if the last life ended on frame 0, which would
    // otherwise count as already shown.
    currentSpriteIndex = -1;
    ShowFrame(0);
}

bool ParticleUi::UpdateInternal() {
    age += engine::Time::deltaTime();
    // Returning before the division also covers a lifetime of 0. A particle that expires is
    // neither moved nor recoloured in this step.
    if (age >= lifeTime) return false;
    const float t = age / lifeTime;
    engine::Color shown = color;
    shown.a = FadedAlpha(t);
    if (engine::Image* image = iconImage.Get()) image->SetColor(shown);
    MoveAndFlip(t);
    return true;
}

void ParticleUi::MoveAndFlip(float t) {
    transform()->SetLocalPosition(transform()->localPosition() + movementVector * engine::Time::deltaTime());
    // t stays below 1 here, so four sprites show frame 2 at t = 0.5 and frame 3 from 0.75 on. A
    // single sprite needs no flipping.
    if (sprites.size() >= 2) ShowFrame(static_cast<int>(static_cast<float>(sprites.size()) * t));
}

float ParticleUi::FadedAlpha(float t) const {
    const float a = color.a;
    // Stays near its start value for long and drops late: an alpha of 1 is still 0.9375 at t =
    // 0.5. The alpha counts twice, so a colour alpha of 0.5 starts at 0.25.
    return a * (a - a * t * t * t * t);
}

void ParticleUi::ShowFrame(int index) {
    // An index outside the list, which with no sprites means every index, leaves the image as it
    // is.
    if (index == currentSpriteIndex || index < 0 || index >= static_cast<int>(sprites.size())) return;
    currentSpriteIndex = index;
    if (engine::Image* image = iconImage.Get()) image->SetSprite(sprites[static_cast<std::size_t>(index)]);
}

}  // namespace tolvan
