/*
 * Plugs the social feature into the game with one registration call. It hands the feature registry
 * the types, the server message handlers, a scene hook that drops waiting portrait tasks, and the
 * window holders. It also fills static callback slots through which buttons, links, avatars and
 * message handlers reach social windows and announcements. The lambdas in those slots capture
 * nothing and look up the user interface manager each time they run, so they can be installed
 * before any window exists and do nothing while there is no manager. The message handlers share a
 * single object, which has to outlive the registration call.
 */
#include "social/feature/SocialFeature.h"

#include <memory>

#include "core/BindHandler.h"
#include "core/FeatureRegistry.h"
#include "core/Game.h"
#include "protocol/AZFriendInviteResponseModule.h"
#include "protocol/CannotJoinFarmResponseModule.h"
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
#include "social/FarmerPortraitGenerator.h"
#include "economy/Achievements.h"
#include "economy/ui/AchievementsUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "social/AnnouncementSender.h"
#include "social/Friendlist.h"
#include "social/SocialMessageHandlers.h"
#include "social/feature/SocialTypes.h"
#include "social/feature/SocialWindowHolders.h"
#include "avatars/FarmerView.h"
#include "core/Account.h"
#include "social/ui/FriendReferralUi.h"
#include "social/ui/FriendlistUi.h"
#include "orders/records/CargoboardDesc.h"
#include "services/analytics/DeepLinkTargets.h"
#include "ui/kernel/BaseUi.h"
#include "world/design/DesignDB.h"
#include "social/ui/PlayerCommunicationUi.h"
#include "social/ui/MatchmakingInviteNotificationUi.h"
#include "ui/hud/FriendlistButtonUi.h"
#include "ui/hud/MailBoxHUD.h"
#include "ui/hud/NewsUi.h"
#include "social/ui/MailboxPopup.h"
#include "social/ui/NewsPopup.h"
#include "ui/hud/PlayerCommunicationUiHudButton.h"

namespace tolvan {

namespace {

// The board of the player's own farm: open from the board record's level on, the rule the
// board itself keeps.
bool IsCargoboardUnlocked() {
    // The board counts as locked when there is no design database or it has no record under this
    // id, so a call before the design data is loaded gives false instead of failing. The level
    // rule itself stays in the record's IsUnlocked.
    DesignDB* designDb = BaseUi::GetDesignDb();
    const auto board = designDb != nullptr ? designDb->GetById<CargoboardDesc>(FriendlistUi::CargoboardDescId) : nullptr;
    return board != nullptr && board->IsUnlocked();
}

// Returns null while there is no user interface manager, so callers test the result before they
// use it. The window is asked for anew at each call, and no pointer to it is kept here.
FriendlistUi* FriendlistWindow() {
    UiManager* ui = Game::UI().Get();
    return ui != nullptr ? ui->Catalogue().FriendlistUi.Instance() : nullptr;
}

}  // namespace

// Most of this body assigns functions to slots owned by other classes, which lets those classes
// open social windows without including them. An assignment replaces what the slot held, so a slot
// has one target at a time. Nothing is opened or announced here; the functions run later, when a
// button, a link or an event calls them.
void RegisterSocial(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterSocialTypes);
    // A reached achievement is announced; the toast's tap opens the achievements window.
    Achievements::SendAchievementCompleted() = &AnnouncementSender::SendAchievementCompletedMessage;
    // The manager is fetched at the tap and not at registration, so a tap that comes when the user
    // interface is gone is dropped.
    AnnouncementSender::OpenAchievementsWindow() = [] {
        if (UiManager* ui = Game::UI().Get()) ui->OpenElement<AchievementsUi>();
    };

    // The head-up display's friends button and a friend-list link open the friend list; a
    // referral link the referral window. The help tab follows the cargo board.
    FriendlistButtonUi::WindowOpener = [] {
        // Uses the same lookup as the friend-list link below, so that the button and the link
        // reach one and the same window.
        if (FriendlistUi* window = FriendlistWindow()) window->Open();
    };
    // The head-up display's mailbox and news buttons open their popups.
    MailBoxHUD::PopupOpener = [] {
        if (UiManager* ui = Game::UI().Get()) ui->OpenElement<MailboxPopup>();
    };
    NewsUi::PopupOpener = [] {
        if (UiManager* ui = Game::UI().Get()) ui->OpenElement<NewsPopup>();
    };
    // The link targets live in one shared instance, unlike the static slots of the button classes
    // above. A link that fires while there is no window is dropped here and not kept for later.
    DeepLinkTargets::Instance().QueueFriendList = [] {
        if (FriendlistUi* window = FriendlistWindow()) window->Open();
    };
    // This window needs its Setup call, so OpenElement gets a callback that receives the window;
    // the popups above are opened without one.
    DeepLinkTargets::Instance().QueueReferral = [] {
        if (UiManager* ui = Game::UI().Get())
            ui->OpenElement<FriendReferralUi>([](FriendReferralUi& window) { window.Setup(); });
    };
    // Hands over the function and not its result, so the board's state is worked out at the time
    // of the call. A bool taken here would miss a level gained later in the session.
    FriendlistUi::IsCargoboardUnlocked = &IsCargoboardUnlocked;

    // The communication button opens the panel on the nearest other player, a tap on an
    // avatar on that player.
    PlayerCommunicationUiHudButton::PanelOpener = [](FarmerView* farmer, bool /*isPlayerClicked*/) {
        // The click flag is ignored because the panel opens the same way for both sources; just
        // the farmer matters. Without a manager or a panel the request ends here.
        UiManager* ui = Game::UI().Get();
        PlayerCommunicationUi* panel = ui != nullptr ? ui->Catalogue().PlayerCommunicationUi.Instance() : nullptr;
        if (panel != nullptr) panel->SetupAndOpen(farmer);
    };

    // Both slots take the sender's functions directly, with no lambda between, so their signatures
    // have to match what FarmerView passes.
    FarmerView::OtherPlayerJoined = &AnnouncementSender::SendPlayerJoinedMessage;
    FarmerView::OtherPlayerLeft = &AnnouncementSender::SendPlayerLeftMessage;

    // A tap goes through the head-up display's button and not straight to the panel, so the button
    // keeps control of the opening. IsCreated is tested first and NonCreateInstance is used so
    // that a tap does not bring the button into being: where the scene has none, the tap does
    // nothing.
    FarmerView::OtherPlayerTapped = [](FarmerView& farmer) {
        UiManager* ui = Game::UI().Get();
        if (ui == nullptr || !ui->Catalogue().PlayerCommunicationUiBtn.IsCreated()) return;
        if (PlayerCommunicationUiHudButton* button = ui->Catalogue().PlayerCommunicationUiBtn.NonCreateInstance().Get())
            button->OpenPlayerCommunicationUi(&farmer, true);
    };

    // A friend's zone invitation shows its notification, with join and cancel.
    SocialMessageHandlers::Hooks().ShowMatchmakingInvite = [](int64_t playerId, int32_t sceneGroupDescId,
                                                              bool isInvitedPlayer) {
        // The notification is filled from the inviter's friend data, so an invitation from a
        // player who is not in the friend list shows nothing. The lookup runs when the invitation
        // arrives, so a friend added since registration is found.
        const Friend* inviter = Game::Friendlist().GetFriendById(playerId);
        UiManager* ui = Game::UI().Get();
        auto* notification = ui != nullptr ? ui->Catalogue().MatchmakingInviteNotificationUi.Instance() : nullptr;
        if (inviter != nullptr && notification != nullptr)
            notification->SetContent(inviter->Data, sceneGroupDescId, isInvitedPlayer);
    };

    // System-message handlers.
    using H = SocialMessageHandlers;
    // One object serves all the messages below. This function's own reference ends when it
    // returns, so the bound handlers have to hold the object; that is why it is a shared pointer
    // and not a local value.
    const auto social = std::make_shared<H>();
    // The template argument names the message type and the bound method takes it. A new message
    // needs its protocol include, a method on SocialMessageHandlers and a line here.
    registry.AddMessageHandler<protocol::SceneNotificationsResponseModule>(
        BindHandler(social, &H::HandleSceneNotificationsResponseModule));
    registry.AddMessageHandler<protocol::FriendlistResponseModule>(BindHandler(social, &H::HandleFriendListResponse));
    registry.AddMessageHandler<protocol::FriendUpdateResponseModule>(
        BindHandler(social, &H::HandleFriendUpdateResponse));
    registry.AddMessageHandler<protocol::FriendAddResponseModule>(BindHandler(social, &H::HandleFriendAddResponse));
    registry.AddMessageHandler<protocol::FriendRemoveResponseModule>(
        BindHandler(social, &H::HandleFriendRemoveResponse));
    registry.AddMessageHandler<protocol::FriendAddFailedResponseModule>(
        BindHandler(social, &H::HandleFriendAddFailedResponse));
    registry.AddMessageHandler<protocol::FriendCooldownUpdateResponseModule>(
        BindHandler(social, &H::HandleFriendCooldownUpdateResponse));
    registry.AddMessageHandler<protocol::FindFriendResponseModule>(BindHandler(social, &H::HandleFindFriendModule));
    registry.AddMessageHandler<protocol::FriendInviteResponseModule>(
        BindHandler(social, &H::HandleFriendInviteResponseModule));
    registry.AddMessageHandler<protocol::SceneChangeInfoResponseModule>(
        BindHandler(social, &H::HandleSceneChangeInfoResponseModule));
    registry.AddMessageHandler<protocol::CannotJoinFarmResponseModule>(
        BindHandler(social, &H::HandleCannotJoinFarmResponse));
    registry.AddMessageHandler<protocol::FriendExpListResponseModule>(
        BindHandler(social, &H::HandleFriendXpListResponse));
    registry.AddMessageHandler<protocol::FriendExpGainedResponseModule>(
        BindHandler(social, &H::HandleFriendXpGainedResponse));
    registry.AddMessageHandler<protocol::FriendReferralResponseModule>(
        BindHandler(social, &H::HandleFriendReferralResponse));
    registry.AddMessageHandler<protocol::FirstTimeMeetResponseModule>(
        BindHandler(social, &H::HandleFirstTimeMeetModule));
    registry.AddMessageHandler<protocol::AZFriendInviteResponseModule>(
        BindHandler(social, &H::HandleFriendAZInviteResponse));
    registry.AddMessageHandler<protocol::FriendMapQuestStatusResponseModule>(
        BindHandler(social, &H::HandleFriendMapQuestStatusResponse));
    registry.AddMessageHandler<protocol::InteractionSharedLootResponseModule>(
        BindHandler(social, &H::HandleInteractionSharedLoot));
    registry.AddMessageHandler<protocol::GiftReceivedResponseModule>(
        BindHandler(social, &H::HandleGiftReceivedResponse));
    // Method names do not always follow the message: the gifts update goes to
    // HandleGiftAvailableResponse. To find what handles a message, start from its type in this
    // list.
    registry.AddMessageHandler<protocol::GiftsUpdateResponseModule>(
        BindHandler(social, &H::HandleGiftAvailableResponse));
    registry.AddMessageHandler<protocol::GiftRewardResponseModule>(BindHandler(social, &H::HandleGiftRewardResponse));
    registry.AddMessageHandler<protocol::MailBoxResponseModule>(BindHandler(social, &H::HandleMailBoxResponseModule));
    // SendNewsModule and WhatsNewResponseModule are separate messages with separate handlers, so a
    // change to one news path leaves the other as it is.
    registry.AddMessageHandler<protocol::SendNewsModule>(BindHandler(social, &H::HandleNewsModule));
    registry.AddMessageHandler<protocol::WhatsNewResponseModule>(BindHandler(social, &H::HandleWhatsNewResponseModule));

    // Scene hooks.
    registry.AddSceneHooks({.SceneLeft = [] { Game::FarmerPortraitGenerator().ClearGenerationTasks(); }});

    // Window templates.
    registry.AddWindowHolders(&BindSocialWindowHolders);
}

}  // namespace tolvan
