#pragma once

// The look of generated level terrain: per-area terrain materials, the shaders of flat ground
// and borders, and the borders of high ground by height threshold. Authoring data that the
// level generator reads; the client carries it for the authored assets.

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace tolvan {

class TerrainMaterial {
public:
    float borderThickness = 1.0f;
    float borderMaskLength = 1.0f;
    float heightAbsolute = 0.0f;
    std::shared_ptr<engine::Material> genMaterial;
    std::shared_ptr<engine::Texture> texture;
    engine::Vector2 textureScale{1.0f, 1.0f};
    std::shared_ptr<engine::Texture> border;
};

struct HighGroundDefinition {
    float Threshold = 0.0f;
    std::shared_ptr<engine::Material> BorderMaterial;
};

class LevelTheme {
public:
    // A new list, the highest threshold first.
    std::vector<HighGroundDefinition> GetOrderedHighGroundDefinitions() const;

    std::vector<std::shared_ptr<TerrainMaterial>> Areas;
    std::shared_ptr<engine::Shader> FlatSurface;
    std::shared_ptr<engine::Shader> Border;
    std::vector<HighGroundDefinition> HighGroundDefinitions;
    float MinTexUV = 0.05f;
    float MaxTexUV = 0.95f;
};

}  // namespace tolvan
