#pragma once

// The build menu: the window from which the player picks a new building and which pays for
// every copy placed. A building chosen in it starts placement mode; each confirmation takes
// a copy from the stash, else pays the build price, else offers the missing part for
// premium currency, and then sends the place request.

#include <cstdint>

#include "buildings/placement/PlacementConfirmData.h"
#include "ui/kernel/BaseUiElement.h"

namespace tolvan {

class BuildingDesc;

class BuildingMenuUi : public BaseUiElement {
public:
    static void RegisterType();

    // Starts placement mode with the building's first variant (what an entry's tap does
    // once the menu has closed); a building without variants cannot be placed.
    static bool BeginPlacement(const BuildingDesc& buildingDesc);
    // The confirm callback handed to placement mode.
    static void OnPlacementConfirmed(const PlacementConfirmData& data);
    static void SendPlaceRequest(const PlacementConfirmData& data, bool substituteWithRc);
};

}  // namespace tolvan
