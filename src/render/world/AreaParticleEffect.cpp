/*
 * Turns the object through a timed sweep. OnEnable resets the time and fixes the end angle, and
 * Update sets the rotation from the elapsed share of Duration, then disables the component when
 * the sweep is done.
 */
#include "render/world/AreaParticleEffect.h"

#include "engine/animation/AnimationCurveReader.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"

namespace tolvan {

void AreaParticleEffect::RegisterType() {
    engine::TypeRegistry::Register<AreaParticleEffect>("Tolvan.AreaParticleEffect")
        .Base<engine::Component>()
        .Field("Radius", &AreaParticleEffect::Radius)
        .Field("Duration", &AreaParticleEffect::Duration)
        .FieldWith("Easing", [](AreaParticleEffect& effect, const nlohmann::json& value, engine::ReadContext& context) {
            engine::ReadAnimationCurve(effect.Easing, value, context);
        })
        .Field("StartingAngle", &AreaParticleEffect::StartingAngle)
        .Field("TotalRotation", &AreaParticleEffect::TotalRotation);
}

void AreaParticleEffect::OnEnable() {
    elapsed = 0.0f;
    // Computed once per sweep, so changing TotalRotation midway has no effect until the next
    // enable.
    finalAngle = StartingAngle + TotalRotation;
}

void AreaParticleEffect::Update() {
    // A sweep of no duration is over at once.
    const float t = Duration > 0.0f ? elapsed / Duration : 1.0f;
    const float eased = Easing.keys().empty() ? t : Easing.Evaluate(t);
    // From 30 with a rotation of 360 the end is 390, so an eased value of 0.5 gives 210.
    const float angle = StartingAngle + (finalAngle - StartingAngle) * eased;
    transform()->SetRotation(engine::Quaternion::Euler(0.0f, angle, 0.0f));
    // Time is added after the rotation is set, so the first frame shows the starting angle.
    elapsed += engine::Time::deltaTime();
    if (t >= 1.0f) SetEnabled(false);
}

}  // namespace tolvan
