#pragma once

// What the build menu of one scene group offers: its buildings in menu order, each on a tab,
// and the icon and header of every tab. The farm and the house have menus of their own.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "world/desc/DescIndex.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

class BuildMenuDesc : public ObjDesc {
public:
    int32_t ExportTabCount = 0;
    // (building desc id, tab index) in menu order.
    std::vector<DescIndex> tabBuildings;
    // One icon per tab index; a tab index beyond the list gets no tab.
    std::vector<engine::SpriteRef> tabIcons;
    engine::Template backgroundTemplate;
    std::vector<std::string> locaTabNames;
    bool showVillagePointsInBuildMenu = false;
};

}  // namespace tolvan
