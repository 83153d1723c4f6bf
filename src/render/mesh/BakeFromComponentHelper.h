#pragma once

// The bakery call of the legacy baking component: everything under its unbaked root becomes
// one result object beside it, replacing the previous result.

#include <string>

#include "render/mesh/TolvanMeshBakeryOptions.h"

namespace tolvan {

class IBakingComponent;

class BakeFromComponentHelper {
public:
    static void BakeFromComponent(IBakingComponent& bakingComponent, bool addCombineInfoTextToResultObjects,
                                  TolvanMeshBakeryOptions& options);
    static void ShowWarning(const std::string& warningText);
};

}  // namespace tolvan
