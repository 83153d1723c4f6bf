/*
 * Reads three wave parameters from the water plane's material at start, then on every update sets
 * the object's height to the wave's height at its place and time. Only y is changed, so other code
 * stays free to move the object across the water.
 */
#include "render/WaterBuoyance.h"

#include <cmath>

#include "core/TolvanApplication.h"
#include "engine/app/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/ShaderClock.h"

namespace tolvan {

void WaterBuoyance::RegisterType() {
    engine::TypeRegistry::Register<WaterBuoyance>("Tolvan.WaterBuoyance")
        .Base<engine::Component>()
        .Field("WaterShaderName", &WaterBuoyance::WaterShaderName)
        .Field("WaterPlane", &WaterBuoyance::WaterPlane);
}

void WaterBuoyance::Start() {
    if (TolvanApplication::IsBuildingPlayerOrAssets) return;
    // Only a warning: the parameters are read all the same.
    if (!ShaderClock::Instance) engine::Debug::LogWarning("WaterBuoyance: This can't work without an active ShaderClock script.");
    ReadParameters();
}

// Runs once from Start, so later changes to the material need another call. If the plane, renderer
// or material is missing, the values stay as they were; at their initial zeros the object rests at
// the plane's own height.
void WaterBuoyance::ReadParameters() {
    engine::GameObject* plane = WaterPlane.Get();
    const engine::Renderer* renderer = plane != nullptr ? plane->GetComponent<engine::Renderer>() : nullptr;
    const std::shared_ptr<engine::Material> material = renderer != nullptr ? renderer->sharedMaterial() : nullptr;
    if (material == nullptr) return;
    WaveAmplitude = material->GetFloat("_WaveAmplitude");
    WaveHeight = material->GetFloat("_WaveHeight");
    WaveSpeed = material->GetFloat("_WaveSpeed");
}

void WaterBuoyance::AdaptToWave() {
    engine::GameObject* plane = WaterPlane.Get();
    if (plane == nullptr) return;
    const engine::Transform* water = plane->transform();
    engine::Vector3 position = transform()->position();
    // Measured in the plane's local space, so the wave follows the plane's rotation and scale.
    const float alongWave = water->InverseTransformPoint(position).x;
    // WaveAmplitude scales the sine's argument; the rise comes from WaveHeight. With amplitude 2,
    // alongWave 0.5, time 1 and speed 0.25 the sine of 1.5 is about 0.997; height 0.1 and y scale
    // 2 then lift the object about 0.2 above the plane.
    position.y = water->position().y + std::sin(WaveAmplitude * (alongWave + ShaderClock::Time * WaveSpeed)) *
                                           WaveHeight * water->localScale().y;
    transform()->SetPosition(position);
}

}  // namespace tolvan
