/*
 * Picks the authored size that fits a cluster's radius, and the largest such size over a group of
 * clusters. The searches take the size list as an argument and rely on its order, which
 * GetOrderedClusterSizes provides.
 */
#include "world/scene/ClusterConfig.h"

#include <algorithm>

#include "world/scene/ClusterRoot.h"

namespace tolvan {

std::vector<ClusterSize> ClusterConfig::GetOrderedClusterSizes() const {
    std::vector<ClusterSize> ordered = ClusterSizes;
    // Stable, so sizes of equal radius keep their authored order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ClusterSize& a, const ClusterSize& b) { return a.Radius > b.Radius; });
    return ordered;
}

ClusterSize ClusterConfig::FindClusterSize(const std::vector<ClusterSize>& clusterSizes, const ClusterRoot& cluster) {
    int ignored = -1;
    return FindClusterSize(clusterSizes, cluster, ignored);
}

ClusterSize ClusterConfig::FindClusterSize(const std::vector<ClusterSize>& clusterSizes, const ClusterRoot& cluster,
                                           int& foundIndex) {
    foundIndex = -1;
    for (std::size_t i = 0; i < clusterSizes.size(); ++i) {
        // There is no break, so a later match replaces an earlier one. With radii 30, 20, 10 a
        // cluster of 15 ends at index 1; a cluster of exactly 20 gets index 0, since the
        // comparison is strict.
        if (clusterSizes[i].Radius > cluster.Details.Radius) foundIndex = static_cast<int>(i);
    }
    if (foundIndex >= 0) return clusterSizes[static_cast<std::size_t>(foundIndex)];
    return clusterSizes.empty() ? ClusterSize{} : clusterSizes.front();
}

std::optional<ClusterSize> ClusterConfig::FindLargestClusterSize(const std::vector<ClusterSize>& clusterSizes,
                                                                 const std::vector<const ClusterRoot*>& clusters) {
    std::optional<ClusterSize> largest;
    for (const ClusterRoot* cluster : clusters) {
        // Null entries are skipped, so a list of nothing but nulls gives no size, like an empty
        // one.
        if (cluster == nullptr) continue;
        const ClusterSize size = FindClusterSize(clusterSizes, *cluster);
        if (!largest || size.Radius > largest->Radius) largest = size;
    }
    return largest;
}

}  // namespace tolvan
