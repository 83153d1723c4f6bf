#pragma once

// The head-up display's world-map button: a tap opens the map; its badge counts the
// selectable locations the player's level has reached and has not seen yet.

#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class NotificationBadge;
class SceneGroupDesc;
class TolvanButton;

class WorldMapButtonUi : public BaseUi {
public:
    static constexpr const char* UiIdentifier = "HUD.WorldMapButton";

    static void RegisterType();

    engine::Handle<TolvanButton> button;
    engine::Handle<NotificationBadge> notificationBadge;
    // Every scene group, read from the design database on the first count.
    std::vector<std::shared_ptr<SceneGroupDesc>> sceneGroupDescs;

    void OnClick();
    // The count of new locations the player may travel to.
    int NewLocationCount();
    void UpdateNotificationBadge();

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnBadgeEvent() { UpdateNotificationBadge(); }
    const std::vector<std::shared_ptr<SceneGroupDesc>>& SceneGroups();

    bool sceneGroupsRead = false;
};

}  // namespace tolvan
