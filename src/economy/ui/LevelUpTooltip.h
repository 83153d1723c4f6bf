#pragma once

// What the shared tooltip says about an entry of the level-up window: its name, and by the
// kind of the record what it is (a zone, a building, a recipe's item, a crop) with the
// production or growing time where there is one.

namespace tolvan {

class ObjDesc;
class TooltipUi;

class LevelUpTooltip {
public:
    static void SetupLevelUpTooltip(TooltipUi& tooltip, const ObjDesc& desc);
};

}  // namespace tolvan
