#pragma once

// The root of one authored cluster. When a level scene starts, the outermost roots strip every
// authoring component from the loaded scenes, so only the generated geometry remains.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "world/scene/LevelTheme.h"
#include "world/records/SpawnableObjectLayer.h"

namespace tolvan {

struct ClusterDetails {
    explicit ClusterDetails(std::shared_ptr<LevelTheme> theme = nullptr) : ClusterTheme(std::move(theme)) {}

    bool WalkableCluster = true;
    std::shared_ptr<LevelTheme> ClusterTheme;
    std::shared_ptr<::tolvan::TerrainMaterial> TerrainMaterial;
    std::vector<SpawnableObjectLayer> SpawnableObjectLayers;
    float Radius = 0.0f;
};

class ClusterRoot : public engine::Component {
public:
    void Start() override;

    // Destroys, in the loaded scenes, every root with its area outline and every area corner
    // object.
    static void CleanupEditorComponents();

    ClusterDetails Details;
};

}  // namespace tolvan
