#pragma once

// The authoring data of generated levels: the sizes a cluster (a circular patch of terrain)
// may have, and the default theme. The generator and its editor tools are not part of the
// client; it carries these records for the authored assets.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "world/scene/LevelTheme.h"

namespace tolvan {

class ClusterRoot;

struct ClusterSize {
    std::string Name;
    float Radius = 0.0f;
    engine::Color Color;
};

class ClusterConfig {
public:
    // A new list, the largest radius first.
    std::vector<ClusterSize> GetOrderedClusterSizes() const;

    // On the list ordered largest first: the smallest size that still exceeds the cluster's
    // radius (the last larger one in list order). With none larger, the first size and
    // index -1. The list must not be empty.
    static ClusterSize FindClusterSize(const std::vector<ClusterSize>& clusterSizes, const ClusterRoot& cluster);
    static ClusterSize FindClusterSize(const std::vector<ClusterSize>& clusterSizes, const ClusterRoot& cluster,
                                       int& foundIndex);
    // The size found for each cluster, keeping the largest radius (the first of equals);
    // none for no clusters.
    static std::optional<ClusterSize> FindLargestClusterSize(const std::vector<ClusterSize>& clusterSizes,
                                                             const std::vector<const ClusterRoot*>& clusters);
    // Loading the configuration is an editor function: none in the client.
    static std::shared_ptr<ClusterConfig> LoadConfig() { return nullptr; }

    std::vector<ClusterSize> ClusterSizes;
    std::shared_ptr<LevelTheme> DefaultLevelTheme;
    bool KeepPrefabLinks = true;
};

}  // namespace tolvan
