/*
 * Lets the world's objects ask for windows without handling the UI classes themselves. The bool
 * results report whether the request could be met, while the bubbles and the closing function may
 * be null or empty, so callers must check them. What the player then does arrives through the
 * callbacks passed in.
 */
#pragma once

// The windows of the world's objects, on the window manager's popups and bubbles.

#include "world/views/IWorldObjectWindows.h"

namespace tolvan {

class WorldObjectWindows : public IWorldObjectWindows {
public:
    // Call the returned function to close the popup from outside; once the popup is gone it does
    // nothing.
    std::function<void()> ConfirmExpansionSpend(FarmExpansionView& view, const Price& price,
                                                std::function<void()> confirm, std::function<void()> notAffordable,
                                                std::function<void()> closed) override;
    bool ExpansionSubstitution(FarmExpansionView& view, const Price& missing, int premiumValue,
                               std::function<void()> purchase) override;
    bool ExpansionLevelRequired(FarmExpansionView& view, int32_t requiredLevel, std::function<void()> closed) override;
    bool ExpansionWorldText(FarmExpansionView& view, const std::string& locaKey,
                            std::function<void()> finished) override;
    bool BuildingLevelRequired(const std::string& buildingName, const std::string& requiredLevel,
                               const std::string& description, std::function<void()> closed) override;
    bool DoorLockedPopup(RoomViewDoor& door, const std::string& header, const std::string& shortBody,
                         const std::string& longBody, std::function<void()> closed) override;
    engine::GameObject* TravelPostBubble(MatchmakeTravelPost& post) override;
    // Keep the returned object and give it to RemoveQuestObjectBubble when the bubble should go.
    engine::GameObject* QuestObjectBubble(QuestObjView& view) override;
    void RemoveQuestObjectBubble(engine::GameObject& bubble) override;
    bool OpenMatchmakingFriendlist(int32_t sceneGroupDescId, bool isExpedition, std::optional<bool> showInfoPanel,
                                   engine::Transform* under = nullptr) override;
    bool CreateHelpAndSupportPopup() override;
    bool ShowExpeditionTravelWarning() override;
    bool ShowMatchmakingLevelInfo(int32_t sceneGroupDescId) override;
    // Also false when the panel's parent is no longer active in the hierarchy.
    bool ReopenLocationPanel() override;
};

}  // namespace tolvan
