/*
 * Makes the camera tuning records known to the type registry and hands out shared, read-only
 * parameter sets. RegisterType describes the records field by field, Load fetches an asset through
 * the asset manager, and Defaults builds a set from the member initial values. Both Load and
 * Defaults run OnValidate while the object can still be changed, and return it as const
 * afterwards. A null result from Load leaves it to the caller to turn to Defaults.
 */
#include "render/CameraParameters.h"

#include <map>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationCurveReader.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/AssetManager.h"

namespace tolvan {

namespace {

// Each string is paired with a member pointer, so a member can be renamed in C++ while its string
// stays the same. A new member needs its own entry here before the registry knows of it.
void RegisterGeneral() {
    using G = GeneralCameraParameters;
    engine::TypeRegistry::Register<G>("Tolvan.GeneralCameraParameters")
        .Field("OrthoNearClipPlane", &G::OrthoNearClipPlane)
        .Field("OrthoFarClipPlane", &G::OrthoFarClipPlane)
        .Field("OrthoSizeZoomInMax", &G::OrthoSizeZoomInMax)
        .Field("OrthoSizeDefault", &G::OrthoSizeDefault)
        .Field("OrthoSizeZoomOutMax", &G::OrthoSizeZoomOutMax)
        .Field("OrthoDistanceFromFocusPoint", &G::OrthoDistanceFromFocusPoint)
        .Field("PerspNearClipPlane", &G::PerspNearClipPlane)
        .Field("PerspFarClipPlane", &G::PerspFarClipPlane)
        .Field("PerspCamMinDistance", &G::PerspCamMinDistance)
        .Field("PerspCamZoomDistance", &G::PerspCamZoomDistance)
        .Field("PerspCamZoomDefault01", &G::PerspCamZoomDefault01)
        .Field("Fov", &G::Fov)
        .Field("ZoomSpeed", &G::ZoomSpeed)
        .Field("OrthoPitchZoomInMax", &G::OrthoPitchZoomInMax)
        .Field("orthoPitchDefaultCalculated", &G::orthoPitchDefaultCalculated)
        .Field("OrthoPitchZoomOutMax", &G::OrthoPitchZoomOutMax)
        .Field("PerspPitch", &G::PerspPitch)
        .Field("PerspHeight", &G::PerspHeight)
        .FieldWith("ZoomPitchCurve", [](G& g, const nlohmann::json& j, engine::ReadContext& c) {
            // The curve is filled from its JSON by the engine's curve reader, so it takes a
            // function instead of a plain member pointer.
            engine::ReadAnimationCurve(g.ZoomPitchCurve, j, c);
        })
        .Field("Yaw", &G::Yaw)
        .Field("EnableRotationGesture", &G::EnableRotationGesture)
        .Field("ProjectionModeAtStartup", &G::ProjectionModeAtStartup);
}

void RegisterPanning() {
    using P = PanningCameraParameters;
    engine::TypeRegistry::Register<P>("Tolvan.PanningCameraParameters")
        .Field("MaxMomentum", &P::MaxMomentum)
        .Field("MomentumDecelerationFactor", &P::MomentumDecelerationFactor)
        .Field("InnerPanningLimit", &P::InnerPanningLimit)
        .Field("OuterPanningLimit", &P::OuterPanningLimit)
        .Field("NavMeshBorderInnerLimit", &P::NavMeshBorderInnerLimit)
        .Field("NavMeshBorderOuterLimit", &P::NavMeshBorderOuterLimit);
}

// One registration serves both the NPC and the building parameters, which share this record type.
void RegisterDirector() {
    using D = DirectorModeCameraParameters;
    engine::TypeRegistry::Register<D>("Tolvan.DirectorModeCameraParameters")
        .Field("CameraSize", &D::CameraSize)
        .Field("CameraRotation", &D::CameraRotation)
        .Field("CameraOffset", &D::CameraOffset)
        .Field("PlayerOffset", &D::PlayerOffset)
        .Field("PlayerRotation", &D::PlayerRotation)
        .Field("InteractionObjectRotation", &D::InteractionObjectRotation)
        .Field("CameraDuration", &D::CameraDuration);
}

}  // namespace

void CameraParameters::RegisterType() {
    // The initialiser of a function-local static runs once, so later calls to RegisterType
    // register nothing again.
    static const bool registered = [] {
        // The nested records are registered before CameraParameters, whose fields are made of
        // them.
        RegisterGeneral();
        RegisterPanning();
        RegisterDirector();
        engine::TypeRegistry::Register<CameraParameters>("Tolvan.CameraParameters")
            .Field("GeneralCamParameters", &CameraParameters::GeneralCamParameters)
            .Field("PanningCamParameters", &CameraParameters::PanningCamParameters)
            .Field("NpcInteractionParameters", &CameraParameters::NpcInteractionParameters)
            .Field("BuildingInteractionParameters", &CameraParameters::BuildingInteractionParameters);
        return true;
    }();
    (void)registered;
}

std::shared_ptr<const CameraParameters> CameraParameters::Load(const engine::AssetRef& ref) {
    if (ref.IsEmpty()) return nullptr;
    // Design assets do not change while the client runs; every level of a kind shares one.
    static std::map<std::pair<std::string, std::string>, std::shared_ptr<const CameraParameters>> kept;
    // Bundle and path together form the key, so the same path in two bundles gives two separate
    // entries.
    const auto key = std::make_pair(ref.bundle, ref.path);
    if (auto found = kept.find(key); found != kept.end()) return found->second;
    std::shared_ptr<CameraParameters> asset = AssetManager::Instance().GetByPath<CameraParameters>(ref.bundle, ref.path);
    // A failed read is not stored, so the next call with the same reference asks the asset manager
    // again.
    if (!asset) return nullptr;
    // Validation happens before the asset enters the map, so a later hit can return it as it is.
    asset->OnValidate();
    // The map holds its own shared pointer, so the asset stays alive after the last level using it
    // has let go.
    kept.emplace(key, asset);
    return asset;
}

std::shared_ptr<const CameraParameters> CameraParameters::Defaults() {
    // Built on the first call and shared from then on; callers get the same object each time.
    static const std::shared_ptr<const CameraParameters> defaults = [] {
        auto made = std::make_shared<CameraParameters>();
        made->OnValidate();
        return made;
    }();
    return defaults;
}

}  // namespace tolvan
