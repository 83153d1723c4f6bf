#pragma once

// A scene's camera tuning, a design asset that each screen set-up names. A scene that names
// none, or an asset that cannot be read, gets the values of a new asset.

#include <memory>

#include "engine/assets/AssetRef.h"
#include "render/DirectorModeCameraParameters.h"
#include "render/GeneralCameraParameters.h"
#include "render/PanningCameraParameters.h"

namespace tolvan {

struct CameraParameters {
    GeneralCameraParameters GeneralCamParameters;
    PanningCameraParameters PanningCamParameters;
    DirectorModeCameraParameters NpcInteractionParameters;
    DirectorModeCameraParameters BuildingInteractionParameters;

    void OnValidate() { GeneralCamParameters.OnValidateExternal(); }

    // Registers "Tolvan.CameraParameters" and its records (once).
    static void RegisterType();
    // The asset behind `ref`, read once and kept; none for an empty or unreadable reference.
    static std::shared_ptr<const CameraParameters> Load(const engine::AssetRef& ref);
    // The values of a new asset, shared.
    static std::shared_ptr<const CameraParameters> Defaults();
};

}  // namespace tolvan
