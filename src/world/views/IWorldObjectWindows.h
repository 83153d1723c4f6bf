#pragma once

// The windows the world's objects open above them: what a locked farm expansion offers or
// explains, the popup of a locked room door, the bubble and the friend list of a travel post. Each returns
// whether it could open. The client implements it on the window manager's popups and
// bubbles (client/WorldObjectWindows) and installs it at start-up (client/InstallPorts).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Port.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

namespace engine {
class GameObject;
}

class FarmExpansionView;
class MatchmakeTravelPost;
class QuestObjView;
class Price;
class RoomViewDoor;

class IWorldObjectWindows : public Port<IWorldObjectWindows> {
public:
    static constexpr const char* PortName = "IWorldObjectWindows";

    virtual ~IWorldObjectWindows() = default;

    // The spend confirmation with its confirm and not-affordable actions; `closed` runs when
    // the popup has fully closed. Returns what closes it again; empty when it did not open.
    virtual std::function<void()> ConfirmExpansionSpend(FarmExpansionView& view, const Price& price,
                                                        std::function<void()> confirm,
                                                        std::function<void()> notAffordable,
                                                        std::function<void()> closed) = 0;
    // The substitution popup for the missing part of the price and its premium value.
    virtual bool ExpansionSubstitution(FarmExpansionView& view, const Price& missing, int premiumValue,
                                       std::function<void()> purchase) = 0;
    // The level-required popup: the required level filled in.
    virtual bool ExpansionLevelRequired(FarmExpansionView& view, int32_t requiredLevel,
                                        std::function<void()> closed) = 0;
    // The floating world text over the expansion (localized key); `finished` runs when its
    // animation has ended. False when no text was shown (too soon after the last one).
    virtual bool ExpansionWorldText(FarmExpansionView& view, const std::string& locaKey,
                                    std::function<void()> finished) = 0;
    // The popup that says the room behind the door is locked, with its localized header,
    // short and long body; `closed` runs once it has fully closed.
    virtual bool DoorLockedPopup(RoomViewDoor& door, const std::string& header, const std::string& shortBody,
                                 const std::string& longBody, std::function<void()> closed) = 0;
    // The level-required popup of a building the player's level does not unlock yet, with
    // its localized name, required-level line and description; `closed` runs once it has
    // fully closed. False when it could not open.
    virtual bool BuildingLevelRequired(const std::string& /*buildingName*/, const std::string& /*requiredLevel*/,
                                       const std::string& /*description*/, std::function<void()> /*closed*/) {
        return false;
    }
    // The bubble that points at the post (a direction bubble with its travel icon); null
    // when none could be made.
    virtual engine::GameObject* TravelPostBubble(MatchmakeTravelPost& post) = 0;
    // The list of friends to take along to the scene group, set up and opened; moved under
    // `under` first when given (the caller's own parent, so the list shows beside it).
    virtual bool OpenMatchmakingFriendlist(int32_t sceneGroupDescId, bool isExpedition,
                                           std::optional<bool> showInfoPanel,
                                           engine::Transform* under = nullptr) = 0;
    // The direction bubble that points at a quest object from the screen's edge; null when
    // none could be made. Removing it lets it fade out before it is destroyed.
    virtual engine::GameObject* QuestObjectBubble(QuestObjView& /*view*/) { return nullptr; }
    virtual void RemoveQuestObjectBubble(engine::GameObject& bubble) { engine::Object::Destroy(&bubble); }
    // The help-and-support popup, created (hidden) and kept for a later open.
    virtual bool CreateHelpAndSupportPopup() { return false; }
    // The warning before setting off to the expedition alone; false when it could not show.
    virtual bool ShowExpeditionTravelWarning() { return false; }
    // Beside the list of friends to take along: the location's map quest in the level info
    // panel, on the left, without close button or completion animation. False when the
    // location has no map quest or the panel could not open.
    virtual bool ShowMatchmakingLevelInfo(int32_t /*sceneGroupDescId*/) { return false; }
    // The world map's location panel again, once the list of friends closes; only a panel
    // that exists already (nothing is created) and whose window (the world map or the
    // expedition window) still shows. False otherwise.
    virtual bool ReopenLocationPanel() { return false; }
};

}  // namespace tolvan
