#pragma once

// The head-up display's build button: a tap opens the build menu; its badge shows while the
// buildings the player may build add up to more copies than when the menu was last opened
// from here. The total at that opening is kept as the build menu record's progression value.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class BuildMenuDesc;
class NotificationBadge;
class TolvanButton;

class BuildingButtonUi : public BaseUi {
public:
    static constexpr const char* UiIdentifier = "HUD.BuildMenuButton";
    // Decorations count towards the badge only from this player level on.
    static constexpr int32_t DecorationBadgeLevel = 7;

    // Registers "Tolvan.BuildingButtonUi" (once).
    static void RegisterType();

    engine::Handle<TolvanButton> button;
    engine::Handle<engine::Image> icon;
    // The child badge when not set.
    engine::Handle<NotificationBadge> badge;
    int32_t totalBuildingLimitCount = 0;

    // The build menu record of the current scene group; none outside a scene.
    std::shared_ptr<BuildMenuDesc> GetBuildMenuDesc() const;
    // The copies the player may build now over the menu's buildings; none, logged, when the
    // menu names a building that does not exist.
    std::optional<int32_t> TotalBuildingLimit() const;
    void UpdateNotificationBadge();
    void OnClick();

protected:
    // The first enable: the badge starts at 0; in a house the icon is the house's.
    void OnCreate();
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnProgressionUpdated() { UpdateNotificationBadge(); }
    void OnUnlockOrLevelChanged();
    NotificationBadge* Badge() const;

    bool created = false;
};

}  // namespace tolvan
