/*
 * Describes cameras, renderers, mesh filters and particle systems to the TypeRegistry, so that
 * their fields can be read from JSON by name. Plain members are bound by member pointer; values
 * that need a setter, a conversion or an error message go through a FieldWith lambda.
 * RegisterRenderTypes is the single entry and runs the three groups once.
 */
#include "engine/render/internal/RenderTypes.h"

#include "engine/camera/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshCombiningBaker.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/internal/RenderJson.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/internal/UiTypes.h"

namespace tolvan::engine {

namespace {

using nlohmann::json;

// A camera value behind a checking setter.
template <typename V>
auto CameraSetting(V (Camera::*get)() const, void (Camera::*set)(V)) {
    // The value starts as the camera's current one, so if the reader leaves it untouched, the
    // setter just gets back what the camera had. The lambda captures the two member pointers by
    // copy and outlives this call.
    return [get, set](Camera& camera, const json& j, ReadContext& c) {
        V value = (camera.*get)();
        FieldReader<V>::Read(value, j, c);
        (camera.*set)(value);
    };
}

// The first four fields are written directly. The other five go through CameraSetting, so that the
// camera's setters see each value instead of being bypassed; a new field with a checking setter
// belongs with them.
void RegisterCamera() {
    TypeRegistry::Register<Camera>("Engine.Camera")
        .Base<Component>()
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("allowMSAA", &Camera::allowMSAA)
        .Field("backgroundColor", &Camera::backgroundColor)
        .FieldWith("orthographic", CameraSetting(&Camera::orthographic, &Camera::SetOrthographic))
        .FieldWith("orthographicSize", CameraSetting(&Camera::orthographicSize, &Camera::SetOrthographicSize))
        .FieldWith("fieldOfView", CameraSetting(&Camera::fieldOfView, &Camera::SetFieldOfView))
        .FieldWith("nearClipPlane", CameraSetting(&Camera::nearClipPlane, &Camera::SetNearClipPlane))
        .FieldWith("farClipPlane", CameraSetting(&Camera::farClipPlane, &Camera::SetFarClipPlane));
}

// Renderer is registered first and carries the sorting order and materials; the mesh, skinned
// mesh, sprite, particle and line renderers name it as their base and do not repeat those fields.
// MeshFilter and MeshCombiningBaker draw nothing themselves here and sit directly on Component.
void RegisterRenderers() {
    TypeRegistry::Register<Renderer>("Engine.Renderer")
        .Base<Component>()
        .Field("sortingOrder", &Renderer::sortingOrder)
        .FieldWith("materials", [](Renderer& r, const json& j, ReadContext& c) {
            // Anything but an array is reported and leaves the renderer's present materials in
            // place.
            if (!j.is_array()) {
                c.Error("expected an array of materials");
                return;
            }
            // Each entry yields one slot, even when it is null or unreadable, so positions are
            // kept: ["Crate", null, "Wood"] gives three slots with the middle one empty. An empty
            // array hands over an empty list.
            std::vector<std::shared_ptr<Material>> materials;
            for (const json& entry : j) materials.push_back(ReadMaterialJson(entry, c));
            r.SetSharedMaterials(std::move(materials));
        });
    // The result is set even when it is nullptr, so a null or unreadable value clears the mesh
    // rather than keeping the old one.
    TypeRegistry::Register<MeshFilter>("Engine.MeshFilter")
        .Base<Component>()
        .FieldWith("mesh", [](MeshFilter& f, const json& j, ReadContext& c) { f.SetSharedMesh(ReadMeshJson(j, c)); });
    TypeRegistry::Register<MeshRenderer>("Engine.MeshRenderer").Base<Renderer>();
    TypeRegistry::Register<MeshCombiningBaker>("Engine.MeshCombiningBaker")
        .Base<Component>()
        .Field("includeVertexColors", &MeshCombiningBaker::includeVertexColors);
    // The mesh is assigned to the public field here, where MeshFilter uses a setter; both read it
    // with ReadMeshJson and so accept the same forms.
    TypeRegistry::Register<SkinnedMeshRenderer>("Engine.SkinnedMeshRenderer")
        .Base<Renderer>()
        .FieldWith("mesh",
                   [](SkinnedMeshRenderer& r, const json& j, ReadContext& c) { r.sharedMesh = ReadMeshJson(j, c); })
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Field("rootBone", &SkinnedMeshRenderer::rootBone)
        .Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
    TypeRegistry::Register<SpriteRenderer>("Engine.SpriteRenderer")
        .Base<Renderer>()
        .FieldWith("sprite",
                   [](SpriteRenderer& r, const json& j, ReadContext& c) { r.sprite = ReadSpriteReference(j, c); })
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
    TypeRegistry::Register<ParticleSystemRenderer>("Engine.ParticleSystemRenderer").Base<Renderer>();
    TypeRegistry::Register<LineRenderer>("Engine.LineRenderer")
        .Base<Renderer>()
        .FieldWith("positions",
                   [](LineRenderer& r, const json& j, ReadContext& c) {
                       // Points are gathered in a local list and handed over as a whole, so that
                       // SetPositions can judge them together. Its false result becomes an error
                       // in the context.
                       std::vector<Vector3> points;
                       FieldReader<std::vector<Vector3>>::Read(points, j, c);
                       if (!r.SetPositions(std::move(points))) c.Error("a point of the line is not finite");
                   })
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop);
}

// The modules and the burst are registered under names of their own, ahead of the particle system
// that holds the modules as members.
void RegisterParticles() {
    using PS = ParticleSystem;
    // No Base here or on the other modules: they are parts of a particle system, not components
    // that can be attached to an object.
    TypeRegistry::Register<PS::MainModule>("Engine.ParticleSystem.MainModule")
        .Field("duration", &PS::MainModule::duration)
        .Field("loop", &PS::MainModule::loop)
        .Field("playOnAwake", &PS::MainModule::playOnAwake)
        .Field("startLifetime", &PS::MainModule::startLifetime)
        .Field("startSpeed", &PS::MainModule::startSpeed)
        .Field("startSize", &PS::MainModule::startSize)
        .Field("startRotation", &PS::MainModule::startRotation)
        .Field("startColor", &PS::MainModule::startColor)
        .Field("simulationSpace", &PS::MainModule::simulationSpace)
        .Field("stopAction", &PS::MainModule::stopAction)
        .Field("maxParticles", &PS::MainModule::maxParticles);
    TypeRegistry::Register<ParticleSystemBurst>("Engine.ParticleSystem.Burst")
        .Field("time", &ParticleSystemBurst::time)
        .Field("minCount", &ParticleSystemBurst::minCount)
        .Field("maxCount", &ParticleSystemBurst::maxCount)
        .Field("cycleCount", &ParticleSystemBurst::cycleCount)
        .Field("repeatInterval", &ParticleSystemBurst::repeatInterval);
    TypeRegistry::Register<PS::EmissionModule>("Engine.ParticleSystem.EmissionModule")
        .Field("enabled", &PS::EmissionModule::enabled)
        .Field("rateOverTime", &PS::EmissionModule::rateOverTime)
        .Field("rateOverTimeMultiplier", &PS::EmissionModule::rateOverTimeMultiplier)
        .Field("bursts", &PS::EmissionModule::bursts);
    TypeRegistry::Register<PS::ShapeModule>("Engine.ParticleSystem.ShapeModule")
        .Field("enabled", &PS::ShapeModule::enabled)
        .Field("shapeType", &PS::ShapeModule::shapeType)
        .Field("radius", &PS::ShapeModule::radius)
        .Field("meshRenderer", &PS::ShapeModule::meshRenderer);
    // Only this type is a component. Its three fields are whole modules, so settings such as the
    // duration are reached through "main" rather than directly.
    TypeRegistry::Register<PS>("Engine.ParticleSystem")
        .Base<Component>()
        .Field("main", &PS::main)
        .Field("emission", &PS::emission)
        .Field("shape", &PS::shape);
}

}  // namespace

void RegisterRenderTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work, so a call that arrives while the types are being registered returns at
    // once instead of registering them again.
    done = true;
    RegisterCamera();
    RegisterRenderers();
    RegisterParticles();
}

}  // namespace tolvan::engine
