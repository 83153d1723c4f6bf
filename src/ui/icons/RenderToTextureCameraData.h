#pragma once

// Where a preview's model and camera stand relative to the preview's offset slot; Euler
// angles in degrees.

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Math.h"

namespace tolvan::engine {
class ReadContext;
}

namespace tolvan {

class RenderToTextureCameraData {
public:
    virtual ~RenderToTextureCameraData() = default;

    // Registers "Tolvan.RenderToTextureCameraData" (once).
    static void RegisterType();
    // The fields of one inline object, as a template field holds it.
    static void Read(RenderToTextureCameraData& data, const nlohmann::json& json, engine::ReadContext& context);

    engine::Vector3 CameraPosition;
    engine::Vector3 CameraRotation;
    engine::Vector3 ModelPosition;
    engine::Vector3 ModelRotation;
};

}  // namespace tolvan
