#pragma once

// Builders of the short announcements about other players; each posts one
// `SimpleAnnouncement` on the bus. No state.

#include <cstdint>
#include <functional>
#include <string>

namespace tolvan {

class AchievementDesc;
class BuildingDesc;
class FarmerView;
class ObjDesc;

class AnnouncementSender {
public:
    AnnouncementSender() = delete;

    // Another player arrived in or left the area. Skipped in scenes that hide player
    // announcements; a warning when the farmer is gone (or, on leaving, before the scene
    // has synchronised).
    static void SendPlayerJoinedMessage(const FarmerView* farmerView);
    static void SendPlayerLeftMessage(const FarmerView* farmerView);
    // A player finished a building: its name and what it does.
    static void SendBuildingCompleteMessage(const FarmerView* farmerView, const BuildingDesc& building);
    // Another player asks for help at a cooperative object, or helped with a quest
    // objective; both only while no other toast shows.
    static void SendCoopInteractionRequestedMessage(int64_t playerId);
    static void SendQuestObjectiveAssistedMessage(int64_t playerId);
    // Another player shared loot of `descId` with this player.
    static void SendSharedLootMessage(const std::string& playerName, int32_t descId);
    // A gift arrived; the sender must be a friend (or the player), else a warning only.
    static void SendGiftReceivedMessage(int64_t playerId);
    // The friend's farm cannot be joined; the same condition as above.
    static void SendCannotJoinFarmMessage(int64_t playerId);
    // The local farmer waits for others at a cooperative object; a warning when it is gone.
    static void SendWaitingCoopInteractionMessage(const FarmerView* farmer, bool isCoop);
    // Another player joined a cooperative object: its help message with the player's name
    // (escaped) and the object's name; a warning when the farmer is gone.
    static void SendPlayerJoinedCoopInteractionMessage(const FarmerView* farmer, const std::string& coopHelpMessage,
                                                       const ObjDesc& desc, bool isCoop);
    // An achievement reached its target: its picture, its title in the header, its
    // description as the message; the toast's tap opens the achievements window.
    static void SendAchievementCompletedMessage(const AchievementDesc& desc);
    // Opens the achievements window, which lives above this feature; the feature installs it.
    static std::function<void()>& OpenAchievementsWindow();

private:
    // The sender's display name, or nothing (logged) when the player is no friend.
    // `warning` is the start of the line logged for an unknown player, up to the id.
    static bool TryGetKnownPlayerName(int64_t playerId, std::string& name, const char* warning);
    static bool HidesPlayerAnnouncements();
};

}  // namespace tolvan
