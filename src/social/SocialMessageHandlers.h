#pragma once

// The server's social messages: the friend list and friend invites, friendship experience
// and referral, meeting other players, invitations to shared zones, gifts, mail, news and
// what's-new, the notices about other players and the scene's notifications. Most hand the
// message to the social model on Game that owns its data; a few do steps of their own.
// Registered by RegisterSocial. Main thread only; keeps no state but the shared hooks.

#include <cstdint>
#include <functional>

#include "social/NewPlayerMetAnnouncementData.h"

namespace tolvan {

namespace protocol {
class DescAmountModule;
class SceneNotificationsResponseModule;
class FriendlistResponseModule;
class FriendUpdateResponseModule;
class FriendAddResponseModule;
class FriendRemoveResponseModule;
class FriendAddFailedResponseModule;
class FriendCooldownUpdateResponseModule;
class FindFriendResponseModule;
class FriendInviteResponseModule;
class SceneChangeInfoResponseModule;
class CannotJoinFarmResponseModule;
class FriendExpListResponseModule;
class FriendExpGainedResponseModule;
class FriendReferralResponseModule;
class FirstTimeMeetResponseModule;
class AZFriendInviteResponseModule;
class FriendMapQuestStatusResponseModule;
class InteractionSharedLootResponseModule;
class GiftReceivedResponseModule;
class GiftsUpdateResponseModule;
class GiftRewardResponseModule;
class MailBoxResponseModule;
class SendNewsModule;
class WhatsNewResponseModule;
}  // namespace protocol

// The calls into the social windows. Each is optional: unset, the step is logged and skipped,
// so a handler never fails because a window does not exist (yet).
struct SocialMessageHandlerHooks {
    std::function<void(int64_t playerId, int32_t sceneGroupDescId, bool isInvitedPlayer)> ShowMatchmakingInvite;
    std::function<void()> CloseFriendlist;
    std::function<void(const protocol::DescAmountModule& reward, int32_t giftId)> EnqueueGiftPopup;
};

class SocialMessageHandlers {
public:
    // The hooks shared by every instance.
    static SocialMessageHandlerHooks& Hooks();

    // Scene.
    void HandleSceneNotificationsResponseModule(const protocol::SceneNotificationsResponseModule& message);
    // Friend list and invites.
    void HandleFriendListResponse(const protocol::FriendlistResponseModule& message);
    void HandleFriendUpdateResponse(const protocol::FriendUpdateResponseModule& message);
    void HandleFriendAddResponse(const protocol::FriendAddResponseModule& message);
    void HandleFriendRemoveResponse(const protocol::FriendRemoveResponseModule& message);
    void HandleFriendAddFailedResponse(const protocol::FriendAddFailedResponseModule& message);
    void HandleFriendCooldownUpdateResponse(const protocol::FriendCooldownUpdateResponseModule& message);
    void HandleFindFriendModule(const protocol::FindFriendResponseModule& message);
    void HandleFriendInviteResponseModule(const protocol::FriendInviteResponseModule& message);
    void HandleSceneChangeInfoResponseModule(const protocol::SceneChangeInfoResponseModule& message);
    void HandleCannotJoinFarmResponse(const protocol::CannotJoinFarmResponseModule& message);
    // Friendship experience and referral.
    void HandleFriendXpListResponse(const protocol::FriendExpListResponseModule& message);
    void HandleFriendXpGainedResponse(const protocol::FriendExpGainedResponseModule& message);
    void HandleFriendReferralResponse(const protocol::FriendReferralResponseModule& message);
    // Other players in the world.
    void HandleFirstTimeMeetModule(const protocol::FirstTimeMeetResponseModule& message);
    void HandleFriendAZInviteResponse(const protocol::AZFriendInviteResponseModule& message);
    void HandleFriendMapQuestStatusResponse(const protocol::FriendMapQuestStatusResponseModule& message);
    void HandleInteractionSharedLoot(const protocol::InteractionSharedLootResponseModule& message);
    // Gifts, mail and news.
    void HandleGiftReceivedResponse(const protocol::GiftReceivedResponseModule& message);
    void HandleGiftAvailableResponse(const protocol::GiftsUpdateResponseModule& message);
    void HandleGiftRewardResponse(const protocol::GiftRewardResponseModule& message);
    void HandleMailBoxResponseModule(const protocol::MailBoxResponseModule& message);
    void HandleNewsModule(const protocol::SendNewsModule& message);
    void HandleWhatsNewResponseModule(const protocol::WhatsNewResponseModule& message);

    // The other player as the scene shows them now; only the id when they are not in it.
    NewPlayerMetAnnouncementData GetNewPlayerMetAnnouncementData(int64_t otherPlayerId) const;
};

}  // namespace tolvan
