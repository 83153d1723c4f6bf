#pragma once

#include <cstdint>

#include "engine/render/Renderer.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class LevelMoodFilteredObject;

// One material slot of a source renderer within a bake group, with the mood filter that
// governs the renderer.
struct TolvanMeshBakeryRendererInfo {
    engine::Handle<engine::Renderer> Renderer;
    int32_t MaterialIndex = 0;
    engine::Handle<LevelMoodFilteredObject> Filter;
};

}  // namespace tolvan
