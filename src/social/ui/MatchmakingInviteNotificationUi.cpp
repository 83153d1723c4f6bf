/*
 * Shows a zone invitation with a countdown, in one form for the invited player and another for the
 * inviter who waits. SetContent opens it, starts the Countdown coroutine, builds a fresh friend
 * row and sets up the buttons for the given side. It ends by joining, by declining or by running
 * out of time. Countdowns are not stopped from outside: Close raises closeEpoch, and a countdown
 * that wakes up to a different number than it started with ends itself.
 */
#include "social/ui/MatchmakingInviteNotificationUi.h"

#include <cmath>
#include <memory>

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/anim/AnimHashes.h"
#include "core/events/EventBus.h"
#include "core/loca/LocalizableString.h"
#include "engine/app/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "net/time/TimeFormatter.h"
#include "protocol/AZFriendAnswerInviteRequestModule.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/records/SceneGroupDesc.h"
#include "world/visual/UiPrefabContainers.h"
#include "world/visual/UiPrefabsGeneral.h"

namespace tolvan {

void MatchmakingInviteNotificationUi::RegisterType() {
    static const bool registered = [] {
        BaseUiElement::RegisterType();
        MatchmakingInviteNotificationFriendItemUi::RegisterType();
        engine::TypeRegistry::Register<MatchmakingInviteNotificationUi>("Tolvan.MatchmakingInviteNotificationUi")
            .Base<BaseUiElement>()
            .Field("messageText", &MatchmakingInviteNotificationUi::messageText)
            .Field("AZText", &MatchmakingInviteNotificationUi::AZText)
            .Field("countdownText", &MatchmakingInviteNotificationUi::countdownText)
            .Field("friendContainer", &MatchmakingInviteNotificationUi::friendContainer)
            .Field("cancelButton", &MatchmakingInviteNotificationUi::cancelButton)
            .Field("blocker", &MatchmakingInviteNotificationUi::blocker);
        return true;
    }();
    (void)registered;
}

void MatchmakingInviteNotificationUi::OnCreate() {
    BaseUiElement::OnCreate();
    // It opens without animation and leaves by its hide animation alone.
    showParameterBoolNameHash = -1;
    showParameterTriggerNameHash = -1;
    closeParameterTriggerNameHash = AnimatorNameHash("TriggerHide");
}

// Returns a localization key, whereas GetAZDescText returns text already translated; SetContent
// therefore passes the two to different setters.
std::string MatchmakingInviteNotificationUi::GetMessageText(bool isInvitedPlayer) {
    return isInvitedPlayer ? "friendlist.notification.friend_az_invite"
                           : "friendlist.notification.friend_az_invite_waiting";
}

// An unknown group is logged and gives an empty string, so the notification still opens, only
// without a zone name.
std::string MatchmakingInviteNotificationUi::GetAZDescText(int32_t adventureGroupDescId) {
    DesignDB* db = GetDesignDb();
    const std::shared_ptr<SceneGroupDesc> group =
        db != nullptr ? db->GetById<SceneGroupDesc>(adventureGroupDescId) : nullptr;
    if (group == nullptr) {
        engine::Debug::LogWarningFormat("scene group with id {0} not found", adventureGroupDescId);
        return {};
    }
    return LocalizableString::Get(group->locaName);
}

void MatchmakingInviteNotificationUi::SetContent(const protocol::FriendModule& friendBase,
                                                 int32_t adventureGroupDescId, bool isInvitedPlayer) {
    Open();
    StartCoroutine(Countdown(CountdownSeconds));
    BringToFront();
    ReplaceFriendItem(friendBase, adventureGroupDescId, isInvitedPlayer);
    // The two sides are opposites here: the inviter gets the blocker and no cancel button, the
    // invited player the cancel button and no blocker.
    if (engine::GameObject* behind = blocker.Get()) behind->SetActive(!isInvitedPlayer);
    TolvanButton* cancel = cancelButton.Get();
    if (cancel != nullptr) cancel->gameObject()->SetActive(isInvitedPlayer);
    if (TolvanText* message = messageText.Get()) message->SetLocalizedText(GetMessageText(isInvitedPlayer));
    if (TolvanText* zone = AZText.Get()) zone->SetText(GetAZDescText(adventureGroupDescId));
    // Checked only now so that a layout without a cancel button still gets its texts.
    if (cancel == nullptr) return;
    cancel->RemoveAllListeners();
    cancel->AddListener([self = engine::Handle<MatchmakingInviteNotificationUi>(this), friendId = friendBase.playerId] {
        // The false declines the invitation. A failed send is logged and the notification closes
        // all the same.
        if (!ModuleSender::SendToServer(protocol::AZFriendAnswerInviteRequestModule(friendId, false)))
            engine::Debug::LogWarning("MatchmakingInviteNotificationUi: no connection to decline the invitation");
        if (MatchmakingInviteNotificationUi* notification = self.Get()) notification->Close();
    });
}

void MatchmakingInviteNotificationUi::ReplaceFriendItem(const protocol::FriendModule& friendBase,
                                                        int32_t adventureGroupDescId, bool isInvitedPlayer) {
    // The old row goes before the checks below, so if no new one can be made the container is left
    // empty and does not show the previous friend.
    DestroyFriendItem();
    const std::shared_ptr<UiPrefabsGeneral> prefabs = UiManager::GetUiPrefabsGeneral();
    const UiPrefabsAZInvite* group = prefabs != nullptr ? prefabs->AdventureZoneInvite.get() : nullptr;
    engine::Transform* container = friendContainer.Get();
    if (group == nullptr || group->AZInviteNotificationFriendItemUi.empty() || container == nullptr) {
        engine::Debug::LogError("MatchmakingInviteNotificationUi: no friend item template or no place to put it");
        return;
    }
    engine::GameObject* row = group->AZInviteNotificationFriendItemUi.Template.Instantiate(container);
    auto* item = row != nullptr ? row->GetComponent<MatchmakingInviteNotificationFriendItemUi>() : nullptr;
    if (item == nullptr) {
        // A copy without the expected component cannot be filled, so it is removed and not left as
        // a blank row.
        if (row != nullptr) engine::Object::Destroy(row);
        engine::Debug::LogError("MatchmakingInviteNotificationUi: the friend item template has no friend item");
        return;
    }
    row->SetActive(true);
    inviteNotificationFriendItemUi = engine::Handle<MatchmakingInviteNotificationFriendItemUi>(item);
    // The parent is set before the content, so the join button has a popup to close from the
    // moment its listener exists.
    item->SetParentPopup(this);
    item->SetContent(friendBase, isInvitedPlayer, adventureGroupDescId);
}

void MatchmakingInviteNotificationUi::DestroyFriendItem() {
    if (MatchmakingInviteNotificationFriendItemUi* item = inviteNotificationFriendItemUi.Get())
        engine::Object::DestroyImmediate(item->gameObject());
    inviteNotificationFriendItemUi = {};
}

// Elapsed time is measured from the clock and not counted in steps, so waits that run slightly
// long do not add up. With a duration of 10, the first pass shows 10; a wake-up at 3.02 seconds
// leaves 6.98, which is cut to 6 and passed on as 6000. A duration of zero or less skips the loop
// and closes at once.
engine::Routine MatchmakingInviteNotificationUi::Countdown(float duration) {
    const int epoch = closeEpoch;
    const float start = engine::Time::time();
    for (float elapsed = 0.0f; elapsed < duration; elapsed = engine::Time::time() - start) {
        const auto remaining = static_cast<int64_t>(std::trunc(duration - elapsed));
        if (TolvanText* countdown = countdownText.Get())
            countdown->SetText(TimeFormatter::ToSecondsString(remaining * 1000));
        co_await engine::WaitForSeconds{1.0f};
        // The number was copied at the start. If it was 4 and Close raised it to 5, this countdown
        // ends here, even if the notification has since been reopened with a new countdown that
        // started at 5. Without this check the old one would close the new invitation early.
        if (epoch != closeEpoch) co_return;
    }
    // Time ran out with the notification still open. No answer is sent to the server from here.
    DestroyFriendItem();
    Close();
}

void MatchmakingInviteNotificationUi::Close() {
    BaseUiElement::Close();
    // Ends every countdown still running: each one sees the new epoch when it wakes.
    ++closeEpoch;
    // Posted after the epoch has moved on, so a listener that reopens the notification in response
    // starts a countdown with the new number.
    Game::EventBus().Post<TolvanEvent::FriendAZInvitePopupClosed>();
}

}  // namespace tolvan
