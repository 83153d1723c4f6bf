#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/records/Price.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"
#include "world/desc/IconDesc.h"

namespace tolvan {

enum class RoomDecoType : int32_t { Wall = 0, Floor = 1, Background = 2, Door = 3 };

// One wall, floor, background or door of a house room.
class RoomDecoDesc : public IconDesc {
public:
    Price cost;
    ::tolvan::RoomDecoType roomDecoType = ::tolvan::RoomDecoType::Wall;
    // Walls and floors: whose shader and properties the room's material takes.
    std::shared_ptr<engine::Material> decoMaterial;
    // Backgrounds and doors.
    engine::Template decoPrefab;
    std::string locaDescription;

    std::string LocaDescription() const override { return locaDescription; }
};

// The decoration shop and the decorations a room starts with.
class RoomDecoConfigDesc : public ObjDesc {
public:
    std::vector<int32_t> shop;
    int32_t defaultBackgroundDescId = 0;
    int32_t defaultFloorDescId = 0;
    int32_t defaultWallsDescId = 0;
    int32_t defaultDoorsDescId = 0;
};

}  // namespace tolvan
