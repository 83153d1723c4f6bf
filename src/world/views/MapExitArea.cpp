#include "world/views/MapExitArea.h"

#include "core/Game.h"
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

void MapExitArea::HandlePlayerInside() { Game::TravelTo(sceneGroupDescId); }

MapExitArea* MapExitArea::Find(int32_t sceneGroupDescId) {
    for (BaseClientsideArea* area : BaseAreas()) {
        auto* exit = dynamic_cast<MapExitArea*>(area);
        if (exit != nullptr && exit->sceneGroupDescId == sceneGroupDescId) return exit;
    }
    return nullptr;
}

}  // namespace tolvan
