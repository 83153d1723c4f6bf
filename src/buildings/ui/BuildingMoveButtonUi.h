#pragma once

// The sidebar's move button: it says that it was pressed and asks the mover to move; with no
// building held the mover moves nothing (buildings are moved by a long press on them).

#include "engine/scene/Handle.h"
#include "ui/hud/SidebarButton.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class BuildingMoveButtonUi : public SidebarButton {
public:
    static constexpr const char* MenuButtonName = "BuildingMove";

    engine::Handle<TolvanButton> button;

    // Registers "Tolvan.SidebarButton" and "Tolvan.BuildingMoveButtonUi" (once).
    static void RegisterType();

    void OnClick();

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
};

}  // namespace tolvan
