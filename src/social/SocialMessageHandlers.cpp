/*
 * Takes decoded server messages and passes them to the part of the game they concern: a model
 * reached through Game, an announcement, an event on the bus or a window hook. Most handlers are a
 * single forwarding call. The others check optional message parts before reading them, build event
 * payloads from network data, wait for the scene to be ready, or just log a failure. The hooks
 * live in one shared struct, which has to be filled before the messages that use it arrive, or
 * those window steps are left out.
 */
#include "social/SocialMessageHandlers.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "avatars/FarmerView.h"
#include "protocol/CharacterPartSelectionModule.h"
#include "core/events/EventBus.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "core/OptionalHook.h"
#include "engine/app/Log.h"
#include "protocol/AZFriendInviteResponseModule.h"
#include "protocol/CannotJoinFarmResponseModule.h"
#include "protocol/DescAmountModule.h"
#include "protocol/FindFriendResponseModule.h"
#include "protocol/FirstTimeMeetResponseModule.h"
#include "protocol/FriendAddFailedResponseModule.h"
#include "protocol/FriendAddResponseModule.h"
#include "protocol/FriendCooldownUpdateResponseModule.h"
#include "protocol/FriendExpGainedResponseModule.h"
#include "protocol/FriendExpListResponseModule.h"
#include "protocol/FriendInviteResponseModule.h"
#include "protocol/FriendMapQuestStatusResponseModule.h"
#include "protocol/FriendReferralResponseModule.h"
#include "protocol/FriendRemoveResponseModule.h"
#include "protocol/FriendUpdateResponseModule.h"
#include "protocol/FriendlistResponseModule.h"
#include "protocol/GiftReceivedResponseModule.h"
#include "protocol/GiftRewardResponseModule.h"
#include "protocol/GiftsUpdateResponseModule.h"
#include "protocol/InteractionSharedLootResponseModule.h"
#include "protocol/MailBoxResponseModule.h"
#include "protocol/SceneChangeInfoResponseModule.h"
#include "protocol/SceneNotificationsResponseModule.h"
#include "protocol/SendNewsModule.h"
#include "protocol/WhatsNewResponseModule.h"
#include "social/AnnouncementSender.h"
#include "social/FriendMapQuestStatusData.h"
#include "social/FriendReferralData.h"
#include "social/FriendRelationCollection.h"
#include "social/Friendlist.h"
#include "social/GiftingManager.h"
#include "social/MailBox.h"
#include "social/NewsStand.h"
#include "social/Notifications.h"
#include "social/WhatsNew.h"

namespace tolvan {

namespace {

constexpr const char* kOwner = "SocialMessageHandlers";

}  // namespace

SocialMessageHandlerHooks& SocialMessageHandlers::Hooks() {
    // Built on the first call and shared from then on. The caller gets a reference, so assigning a
    // member through it sets that hook for all handlers.
    static SocialMessageHandlerHooks hooks;
    return hooks;
}

// ---- Scene ----

void SocialMessageHandlers::HandleSceneNotificationsResponseModule(
    const protocol::SceneNotificationsResponseModule& message) {
    // Makes a new object instead of changing the old one, so whoever still holds the earlier
    // pointer keeps reading an unchanged message.
    Game::Notifications().SceneNotification =
        std::make_shared<const protocol::SceneNotificationsResponseModule>(message);
}

// ---- Friend list and invites ----

void SocialMessageHandlers::HandleFriendListResponse(const protocol::FriendlistResponseModule& message) {
    Game::Friendlist().UpdateFriendlist(message);
}

void SocialMessageHandlers::HandleFriendUpdateResponse(const protocol::FriendUpdateResponseModule& message) {
    Game::Friendlist().UpdateFriend(message);
}

void SocialMessageHandlers::HandleFriendAddResponse(const protocol::FriendAddResponseModule& message) {
    Game::Friendlist().AddFriend(message);
}

void SocialMessageHandlers::HandleFriendRemoveResponse(const protocol::FriendRemoveResponseModule& message) {
    Game::Friendlist().RemoveFriend(message);
}

void SocialMessageHandlers::HandleFriendAddFailedResponse(const protocol::FriendAddFailedResponseModule& message) {
    const std::string_view name = protocol::enumName(message.reason);
    // A reason that enumName has no text for is logged by its number, so it still shows up in the
    // log.
    engine::Debug::LogError("Adding friend failed because of reason: " +
                            (name.empty() ? std::to_string(static_cast<int>(message.reason)) : std::string(name)));
}

void SocialMessageHandlers::HandleFriendCooldownUpdateResponse(
    const protocol::FriendCooldownUpdateResponseModule& message) {
    // The cooldown part is optional in the message and has to be tested before the arrows below
    // reach into it.
    if (message.data.empty()) {
        engine::Debug::LogWarning("FriendCooldownUpdateResponseModule without cooldown data; skipped");
        return;
    }
    Game::Friendlist().UpdateCooldown(message.data->playerId, message.data->cooldownUntil);
}

void SocialMessageHandlers::HandleFindFriendModule(const protocol::FindFriendResponseModule& message) {
    Game::Friendlist().FindFriendByNameResponse(message.players);
}

void SocialMessageHandlers::HandleFriendInviteResponseModule(const protocol::FriendInviteResponseModule& message) {
    // The player is dereferenced below, so a message without one stops here and the friend list is
    // not called.
    if (message.player.empty()) {
        engine::Debug::LogWarning("FriendInviteResponseModule without a player; skipped");
        return;
    }
    Game::Friendlist().FriendInviteResponse(*message.player, message.inviteState);
}

void SocialMessageHandlers::HandleSceneChangeInfoResponseModule(
    const protocol::SceneChangeInfoResponseModule& message) {
    Game::Friendlist().SceneChange(message.playerId, static_cast<int32_t>(message.sceneType));
}

void SocialMessageHandlers::HandleCannotJoinFarmResponse(const protocol::CannotJoinFarmResponseModule& message) {
    // Closing the list is tried first and passed over silently when no hook is set; the notice and
    // the mark below do not depend on it.
    if (Hooks().CloseFriendlist) Hooks().CloseFriendlist();
    AnnouncementSender::SendCannotJoinFarmMessage(message.targetPlayerId);
    // Players who are not on the friend list get the notice but no mark, as there is no entry to
    // hold it.
    if (Friend* blocked = Game::Friendlist().GetFriendById(message.targetPlayerId)) blocked->FarmJoinBlocked = true;
}

// ---- Friendship experience and referral ----

void SocialMessageHandlers::HandleFriendXpListResponse(const protocol::FriendExpListResponseModule& message) {
    Game::FriendRelations().SetFriendRelations(message);
}

void SocialMessageHandlers::HandleFriendXpGainedResponse(const protocol::FriendExpGainedResponseModule& message) {
    Game::FriendRelations().AddFriendExp(message);
}

void SocialMessageHandlers::HandleFriendReferralResponse(const protocol::FriendReferralResponseModule& message) {
    Game::FriendReferral().Update(message);
}

// ---- Other players in the world ----

NewPlayerMetAnnouncementData SocialMessageHandlers::GetNewPlayerMetAnnouncementData(int64_t otherPlayerId) const {
    NewPlayerMetAnnouncementData data;
    data.OtherPlayerId = otherPlayerId;
    const engine::Handle<FarmerView> farmer = Game::GetPlayerById(otherPlayerId);
    // A player who is not in the scene still yields a payload: the id is set, the name empty, the
    // look null and the companion -1.
    if (!farmer) return data;
    data.OtherPlayerName = farmer->PlayerName;
    // The look goes into a shared read-only module, so copies of the payload share one object
    // instead of copying it again.
    if (const auto looks = farmer->GetCustomization())
        data.OtherPlayerCustomization =
            std::make_shared<const protocol::CharacterPartSelectionModule>(looks->ToNetworkModule());
    return data;
}

void SocialMessageHandlers::HandleFirstTimeMeetModule(const protocol::FirstTimeMeetResponseModule& message) {
    // Read at once, before it is known whether the scene is ready, so a delayed event shows the
    // player as they were when the message came.
    const NewPlayerMetAnnouncementData data = GetNewPlayerMetAnnouncementData(message.otherPlayerId);
    // Evaluated when the event is about to be posted, not when the message arrives. While there is
    // no own player, no id counts as own.
    auto isMe = [](int64_t playerId) { return Game::Me() && Game::Me()->PlayerId == playerId; };
    if (Game::IsSceneLoaded().IsTrue()) {
        if (!isMe(data.OtherPlayerId)) Game::EventBus().Post<TolvanEvent::NewPlayerMet>(data);
        return;
    }
    // The handler may run after this method has returned, so it captures copies; a reference to
    // data would be dangling by then.
    Game::IsLoadingScreenDestroyed().AddHandler([data, isMe] {
        if (!isMe(data.OtherPlayerId)) Game::EventBus().Post<TolvanEvent::NewPlayerMet>(data);
    });
}

void SocialMessageHandlers::HandleFriendAZInviteResponse(const protocol::AZFriendInviteResponseModule& message) {
    // Looked up first: an invite from someone who is not a friend opens nothing at all,
    // rather than an empty notification.
    if (Game::Friendlist().GetFriendById(message.playerId) == nullptr) {
        engine::Debug::LogError("Player with id '" + std::to_string(message.playerId) +
                                "' invited you to the adventure zone, but this player is not on your friendlist");
        return;
    }
    // The window comes first and the event second; the last argument tells the hook that this
    // player is the one invited.
    CallHook(Hooks().ShowMatchmakingInvite, kOwner, "ShowMatchmakingInvite", message.playerId, message.sceneGroupDescId,
             true);
    Game::EventBus().Post<TolvanEvent::FriendAZInviteRecieved>(message.sceneGroupDescId);
}

void SocialMessageHandlers::HandleFriendMapQuestStatusResponse(
    const protocol::FriendMapQuestStatusResponseModule& message) {
    FriendMapQuestStatusData data;
    data.SceneGroupDescId = message.sceneGroupDescId;
    for (const auto& entry : message.dailyQuestStatusList) {
        // Unfinished quests are left out: entries for friends 7 (done), 8 (open) and 9 (done) give
        // the set 7 and 9. With none finished the event still goes out, with an empty set.
        if (entry.isQuestCompleted) data.questCompletedFriendIdSet.insert(entry.playerId);
    }
    Game::EventBus().Post<TolvanEvent::FriendDailyQuestStatusReceived>(data);
}

void SocialMessageHandlers::HandleInteractionSharedLoot(const protocol::InteractionSharedLootResponseModule& message) {
    AnnouncementSender::SendSharedLootMessage(message.playerName, message.descId);
}

// ---- Gifts, mail and news ----

void SocialMessageHandlers::HandleGiftReceivedResponse(const protocol::GiftReceivedResponseModule& message) {
    AnnouncementSender::SendGiftReceivedMessage(message.sourcePlayerId);
}

void SocialMessageHandlers::HandleGiftAvailableResponse(const protocol::GiftsUpdateResponseModule& message) {
    Game::Gifting().Update(message);
}

void SocialMessageHandlers::HandleGiftRewardResponse(const protocol::GiftRewardResponseModule& message) {
    // The gift objects join with their views; until then the hook decides whether the
    // gift with that id is in the scene.
    for (const auto& reward : message.rewards) {
        // One call per reward with the same gift id: a gift with three rewards gives three calls,
        // one without rewards gives none.
        CallHook(Hooks().EnqueueGiftPopup, kOwner, "EnqueueGiftPopup", reward, message.giftId);
    }
}

void SocialMessageHandlers::HandleMailBoxResponseModule(const protocol::MailBoxResponseModule& message) {
    Game::MailBox().Update(message);
}

void SocialMessageHandlers::HandleNewsModule(const protocol::SendNewsModule& message) {
    // Leaves the model unchanged while NewsStand::IsFeatureEnabled is false.
    Game::NewsStand().Update(message);
}

void SocialMessageHandlers::HandleWhatsNewResponseModule(const protocol::WhatsNewResponseModule& message) {
    Game::WhatsNew().Update(message);
}

}  // namespace tolvan
