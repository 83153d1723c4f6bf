/*
 * Returns a copy of the high-ground definitions with the highest Threshold first; equal thresholds
 * keep their stored order, and the member list is untouched.
 */
#include "world/scene/LevelTheme.h"

#include <algorithm>

namespace tolvan {

std::vector<HighGroundDefinition> LevelTheme::GetOrderedHighGroundDefinitions() const {
    std::vector<HighGroundDefinition> ordered = HighGroundDefinitions;
    std::stable_sort(ordered.begin(), ordered.end(), [](const HighGroundDefinition& a, const HighGroundDefinition& b) {
        return a.Threshold > b.Threshold;
    });
    return ordered;
}

}  // namespace tolvan
