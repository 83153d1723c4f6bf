/*
 * Shows one friend as a row and decides whether that friend can be invited to a given scene group.
 * SetContent does the main work: it compares the friend's level with the group's requirement,
 * picks the status text through GetMessage and rewires the invite button to the caller's action.
 * It also keeps the friend's player id, which the owning list uses to match a later quest answer
 * to this row before calling UpdateDailyQuestStatus.
 */
#include "social/ui/MatchmakingFriendlistFriendsItemUi.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/design/DesignDB.h"
#include "world/records/SceneGroupDesc.h"

namespace tolvan {

void MatchmakingFriendlistFriendsItemUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<MatchmakingFriendlistFriendsItemUi>("Tolvan.MatchmakingFriendlistFriendsItemUi")
            .Base<BaseUi>()
            .Field("nameText", &MatchmakingFriendlistFriendsItemUi::nameText)
            .Field("lastPlayedText", &MatchmakingFriendlistFriendsItemUi::lastPlayedText)
            .Field("btnInviteFriend", &MatchmakingFriendlistFriendsItemUi::btnInviteFriend)
            .Field("dailyQuestIndicator", &MatchmakingFriendlistFriendsItemUi::dailyQuestIndicator)
            .Field("dailyQuestCheckmark", &MatchmakingFriendlistFriendsItemUi::dailyQuestCheckmark)
            .Field("dailyQuestCompletedColor", &MatchmakingFriendlistFriendsItemUi::dailyQuestCompletedColor)
            .Field("dailyQuestNotCompletedColor", &MatchmakingFriendlistFriendsItemUi::dailyQuestNotCompletedColor)
            .Field("dailyQuestCalendarImage", &MatchmakingFriendlistFriendsItemUi::dailyQuestCalendarImage);
        return true;
    }();
    (void)registered;
}

// The checks run in order of weight: a level that is too low hides whether the friend is online,
// and an offline friend's scene is not looked at. The result is a localization key, not text to
// show as it is.
std::string MatchmakingFriendlistFriendsItemUi::GetMessage(const protocol::FriendModule& friendBase, bool isUnlocked) {
    if (!isUnlocked) return "friendlist.player_level_too_low";
    if (friendBase.state != protocol::FriendModule::State::ONLINE) return "friendlist.last_time_played";
    switch (friendBase.sceneType) {
        case protocol::SceneType::ADVENTURE: return "friendlist.player_in_adventure";
        case protocol::SceneType::FARM: return "friendlist.player_in_farm";
        default: return "friendlist.player_state_unkowm";
    }
}

void MatchmakingFriendlistFriendsItemUi::SetContent(const protocol::FriendModule& friendBase,
                                                    int32_t sceneGroupDescId, std::function<void()> onInviteButton) {
    friendPlayerId = friendBase.playerId;
    DesignDB* db = GetDesignDb();
    const std::shared_ptr<SceneGroupDesc> group = db != nullptr ? db->GetById<SceneGroupDesc>(sceneGroupDescId) : nullptr;
    // Reaching the requirement exactly is enough: with a requirement of 10, level 9 is too low and
    // level 10 is not. If the group cannot be found, no friend counts as too low.
    const bool tooLow = group != nullptr && friendBase.level < group->levelRequirement;
    const bool online = friendBase.state == protocol::FriendModule::State::ONLINE;
    // A friend's name is the friend's own text, never a key.
    if (TolvanText* name = nameText.Get()) name->SetText(friendBase.name);
    if (TolvanText* message = lastPlayedText.Get()) message->SetLocalizedText(GetMessage(friendBase, !tooLow));
    // The marks come back with the next answer to the status request.
    if (engine::GameObject* indicator = dailyQuestIndicator.Get()) indicator->SetActive(false);
    TolvanButton* invite = btnInviteFriend.Get();
    if (invite == nullptr) return;
    // An online friend below the requirement keeps a visible button that cannot be pressed, next
    // to the text that gives the reason; an offline friend has no button at all.
    invite->gameObject()->SetActive(online);
    invite->SetInteractable(online && !tooLow);
    // The row can be filled again, and an old listener left in place would invite the earlier
    // friend as well.
    invite->RemoveAllListeners();
    invite->AddListener([action = std::move(onInviteButton)] {
        // Calling an empty std::function throws, so a caller that passes no action gets a button
        // that does nothing.
        if (action) action();
    });
}

// Sets both marks for either answer, so a later false undoes an earlier true.
void MatchmakingFriendlistFriendsItemUi::UpdateDailyQuestStatus(bool isQuestCompleted) {
    if (engine::GameObject* checkmark = dailyQuestCheckmark.Get()) checkmark->SetActive(isQuestCompleted);
    if (engine::Image* calendar = dailyQuestCalendarImage.Get())
        calendar->SetColor(isQuestCompleted ? dailyQuestCompletedColor : dailyQuestNotCompletedColor);
}

}  // namespace tolvan
