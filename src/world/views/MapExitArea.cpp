#include "world/views/MapExitArea.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void MapExitArea::RegisterType() {
    engine::TypeRegistry::Register<MapExitArea>("Tolvan.MapExitArea")
        .Base<engine::Component>()
        .FieldWith("radius", [](MapExitArea& exit, const nlohmann::json& value,
                                engine::ReadContext&) { exit.radius = value.get<float>(); })
        .Field("sceneGroupDescId", &MapExitArea::sceneGroupDescId);
}

// Leaving happens through the world map; the exit only marks the way for the direction bubbles.
void MapExitArea::HandlePlayerInside() {}

MapExitArea* MapExitArea::Find(int32_t sceneGroupDescId) {
    for (BaseClientsideArea* area : BaseAreas()) {
        auto* exit = dynamic_cast<MapExitArea*>(area);
        if (exit != nullptr && exit->sceneGroupDescId == sceneGroupDescId) return exit;
    }
    return nullptr;
}

}  // namespace tolvan
