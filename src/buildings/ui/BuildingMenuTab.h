#pragma once

// One tab of the build menu's tabs screen: a building category with its icon, header and a
// badge counting the new buildings in it.

#include <cstdint>

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class NotificationBadge;
class TolvanButton;
class TolvanText;

class BuildingMenuTab : public BaseUi {
public:
    static constexpr const char* UiIdentifierPrefix = "BuildMenu.Tab.";

    // Registers "Tolvan.BuildingMenuTab" (once).
    static void RegisterType();

    engine::Handle<engine::Image> Icon;
    engine::Handle<TolvanText> HeaderText;
    int32_t TabIndex = 0;
    engine::Handle<NotificationBadge> Notification;
    engine::Handle<TolvanButton> button;
};

}  // namespace tolvan
