#pragma once

// A backer over a crafting building with a free slot: the building's ready icon, and a
// button that taps the building on the player's own farm.

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class CraftingBuildingView;

class CraftingReadyHoveringBacker : public BaseUi {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<TolvanButton> collectButton;

    // Registers "Tolvan.CraftingReadyHoveringBacker" (once).
    static void RegisterType();

    void Setup(CraftingBuildingView* view);
};

}  // namespace tolvan
