/*
 * Describes four vectors to the type registry and reads the same four from a JSON object for an
 * owner that holds them inline. Both paths spell out the key names, so a key renamed in one has to
 * be renamed in the other.
 */
#include "engine/scene/TypeBuilder.h"
#include "ui/icons/RenderToTextureCameraData.h"

#include <nlohmann/json.hpp>

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void RenderToTextureCameraData::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<RenderToTextureCameraData>("Tolvan.RenderToTextureCameraData")
            .Field("CameraPosition", &RenderToTextureCameraData::CameraPosition)
            .Field("CameraRotation", &RenderToTextureCameraData::CameraRotation)
            .Field("ModelPosition", &RenderToTextureCameraData::ModelPosition)
            .Field("ModelRotation", &RenderToTextureCameraData::ModelRotation);
        return true;
    }();
    (void)registered;
}

void RenderToTextureCameraData::Read(RenderToTextureCameraData& data, const nlohmann::json& json,
                                     engine::ReadContext& context) {
    if (!json.is_object()) return;
    const auto read = [&](const char* key, engine::Vector3& into) {
        // A missing key leaves its vector as it was: an object holding only "ModelRotation"
        // changes that one field and keeps the other three.
        if (auto it = json.find(key); it != json.end()) engine::FieldReader<engine::Vector3>::Read(into, *it, context);
    };
    read("CameraPosition", data.CameraPosition);
    read("CameraRotation", data.CameraRotation);
    read("ModelPosition", data.ModelPosition);
    read("ModelRotation", data.ModelRotation);
}

}  // namespace tolvan
