/*
 * Builds the list of friends who can be invited to a scene group and sends the invitation for the
 * one tapped. Setup fills the rows through FillList, stores the group id and asks the server which
 * friends did the map quest; the answer comes back as an event and is matched to the rows by
 * player id. The stored id is shared state: refills, the check on incoming answers and
 * InviteFriend all read it. Rows are held through handles and rebuilt from scratch whenever the
 * friend list changes.
 */
#include "core/util/ExtensionMethods.h"
#include "social/ui/MatchmakingFriendlistUi.h"

#include <algorithm>
#include <memory>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "core/ModuleSender.h"
#include "engine/app/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "protocol/FriendMapQuestStatusRequestModule.h"
#include "social/Friendlist.h"
#include "social/ui/MatchmakingInviteNotificationUi.h"
#include "ui/kernel/UiManager.h"
#include "world/views/IWorldObjectWindows.h"
#include "world/visual/UiPrefabContainers.h"
#include "world/visual/UiPrefabsGeneral.h"
#include "world/records/FakeFriendConfigDesc.h"

namespace tolvan {

void MatchmakingFriendlistUi::RegisterType() {
    static const bool registered = [] {
        BaseWindow::RegisterType();
        MatchmakingFriendlistFriendsItemUi::RegisterType();
        engine::TypeRegistry::Register<MatchmakingFriendlistUi>("Tolvan.MatchmakingFriendlistUi")
            .Base<BaseWindow>()
            .Field("closeButton", &MatchmakingFriendlistUi::closeButton)
            .Field("goAloneButton", &MatchmakingFriendlistUi::goAloneButton)
            .Field("exitBgAreaTrigger", &MatchmakingFriendlistUi::exitBgAreaTrigger)
            .Field("txtHeader", &MatchmakingFriendlistUi::txtHeader)
            .Field("listItemsRoot", &MatchmakingFriendlistUi::listItemsRoot)
            .Field("txtNoFriends", &MatchmakingFriendlistUi::txtNoFriends)
            .Field("buttonsContainer", &MatchmakingFriendlistUi::buttonsContainer);
        return true;
    }();
    (void)registered;
}

// Filters into a new vector and leaves the input untouched. For online friends with level 12 and
// timestamp 100, level 30 and timestamp 50, level 12 and timestamp 200, the order becomes 30, then
// 12 with 200, then 12 with 100. Friends equal in both values keep their incoming order because
// the sort is stable.
std::vector<protocol::FriendModule> MatchmakingFriendlistUi::SortFriendList(
    const std::vector<protocol::FriendModule>& friends) {
    std::vector<protocol::FriendModule> listed;
    for (const protocol::FriendModule& friendBase : friends) {
        if (friendBase.state != protocol::FriendModule::State::ONLINE) continue;
        if (friendBase.playerId == FakeFriendConfigDesc::FakeFriendPlayerId) continue;
        listed.push_back(friendBase);
    }
    std::stable_sort(listed.begin(), listed.end(), [](const protocol::FriendModule& a, const protocol::FriendModule& b) {
        if (a.level != b.level) return a.level > b.level;
        return a.timestamp > b.timestamp;
    });
    return listed;
}

void MatchmakingFriendlistUi::OnCreate() {
    BaseWindow::OnCreate();
    // The close button and the background area get the same listener, and either may be absent
    // from the layout.
    for (const engine::Handle<TolvanButton>& closing : {closeButton, exitBgAreaTrigger}) {
        TolvanButton* close = closing.Get();
        if (close == nullptr) continue;
        close->AddListener([self = engine::Handle<MatchmakingFriendlistUi>(this)] {
            if (MatchmakingFriendlistUi* window = self.Get()) window->Close();
        });
    }
}

void MatchmakingFriendlistUi::OnSubscribe() {
    BaseWindow::OnSubscribe();
    Game::EventBus().Listen<TolvanEvent::OnFriendlistUpdated>(this, &MatchmakingFriendlistUi::OnFriendlistUpdated);
    Game::EventBus().Listen<TolvanEvent::FriendDailyQuestStatusReceived>(
        this, &MatchmakingFriendlistUi::HandleFriendDailyQuestStatusReceived);
}

// Mirrors OnSubscribe; a listener added there needs its Unlisten here, before the base class does
// its own part.
void MatchmakingFriendlistUi::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::OnFriendlistUpdated>(this, &MatchmakingFriendlistUi::OnFriendlistUpdated);
    Game::EventBus().Unlisten<TolvanEvent::FriendDailyQuestStatusReceived>(
        this, &MatchmakingFriendlistUi::HandleFriendDailyQuestStatusReceived);
    BaseWindow::OnUnsubscribe();
}

void MatchmakingFriendlistUi::OnFriendlistUpdated() { FillList(sceneGroupDescId); }

bool MatchmakingFriendlistUi::HasCompletedDailyQuest(const FriendMapQuestStatusData& data, int64_t friendPlayerId) {
    return data.HasCompletedDailyQuest(friendPlayerId);
}

void MatchmakingFriendlistUi::HandleFriendDailyQuestStatusReceived(const FriendMapQuestStatusData& data) {
    if (data.SceneGroupDescId != sceneGroupDescId) return;
    // Rows are matched by player id and not by position, since the list may have been refilled
    // between the request and the answer. A handle whose row is gone gives null and is passed
    // over.
    for (const engine::Handle<MatchmakingFriendlistFriendsItemUi>& row : friendItemUiList)
        if (MatchmakingFriendlistFriendsItemUi* item = row.Get())
            item->UpdateDailyQuestStatus(HasCompletedDailyQuest(data, item->FriendPlayerId()));
}

// May be called again for another group: the list is rebuilt, the id replaced and the button
// listener renewed.
void MatchmakingFriendlistUi::Setup(int32_t groupDescId, bool expedition, std::optional<bool> showInfoPanel) {
    isExpedition = expedition;
    if (showInfoPanel.value_or(true)) {
        if (IWorldObjectWindows* windows = IWorldObjectWindows::Installed())
            windows->ShowMatchmakingLevelInfo(groupDescId);
    }
    FillList(groupDescId);
    // Must be stored before the request goes out, because the handler drops answers whose group id
    // differs from this one. FillList above does not depend on it, as it gets the id as an
    // argument.
    sceneGroupDescId = groupDescId;
    // A failed send only costs the quest marks; the list and its invite buttons work without the
    // answer.
    if (!ModuleSender::SendToServer(protocol::FriendMapQuestStatusRequestModule(groupDescId))) {
        engine::Debug::LogWarning("MatchmakingFriendlistUi: no connection to ask which friends did the map quest");
    }
    BringToFront();
    if (engine::GameObject* buttons = buttonsContainer.Get()) buttons->SetActive(isExpedition);
    TolvanButton* alone = goAloneButton.Get();
    // Outside expeditions the container was just hidden, so the button needs no listener.
    if (!isExpedition || alone == nullptr) return;
    alone->RemoveAllListeners();
    // Going alone does not start the journey here; it first brings up the travel warning. The
    // listener uses nothing of this window and so needs no handle to it.
    alone->AddListener([] {
        IWorldObjectWindows* windows = IWorldObjectWindows::Reach("MatchmakingFriendlistUi");
        if (windows != nullptr) windows->ShowExpeditionTravelWarning();
    });
}

// Drops the handles together with the rows, so friendItemUiList never counts rows that were
// removed here. Everything under listItemsRoot is destroyed, so nothing permanent may be placed
// there.
void MatchmakingFriendlistUi::ClearList() {
    friendItemUiList.clear();
    ExtensionMethods::DestroyChildrenImmediate(listItemsRoot.Get());
}

void MatchmakingFriendlistUi::FillList(int32_t groupDescId) {
    ClearList();
    const std::vector<Friend>& friends = Game::Friendlist().Friends();
    std::vector<protocol::FriendModule> modules;
    // Copies the data out of the friend list, so sorting and the listeners below work on values of
    // their own.
    for (const Friend& known : friends) modules.push_back(known.Data);
    for (const protocol::FriendModule& friendBase : SortFriendList(modules)) {
        MatchmakingFriendlistFriendsItemUi* item = CreateFriendItem();
        // A missing template or list would fail the same way for every friend, so one failure ends
        // the loop and the error is logged once.
        if (item == nullptr) break;
        // The friend is captured by value because the sorted vector lives only as long as this
        // loop, while the listener waits for a tap.
        item->SetContent(friendBase, groupDescId, [self = engine::Handle<MatchmakingFriendlistUi>(this), friendBase] {
            if (MatchmakingFriendlistUi* window = self.Get()) window->InviteFriend(friendBase);
        });
        friendItemUiList.emplace_back(item);
    }
    if (TolvanText* header = txtHeader.Get()) header->SetLocalizedText("friendlist.header.matchmake");
    if (TolvanText* none = txtNoFriends.Get()) {
        // The wording depends on all friends, the visibility on the rows made. With three friends
        // who are all offline, the "offline" text shows; with no friends at all, the "no friends
        // yet" text; with one row or more, the text is set but hidden.
        none->SetLocalizedText(friends.empty() ? "friendlist.empty_list.you_have_no_friends_yet"
                                               : "friendlist.empty_list.your_friends_are_offline");
        none->gameObject()->SetActive(friendItemUiList.empty());
    }
}

// The template sits in the shared prefab set and not in this window, so the prefabs, the invite
// group, its template and the list root are all checked before a copy is made. The result is also
// null if the copy has no friend item component.
MatchmakingFriendlistFriendsItemUi* MatchmakingFriendlistUi::CreateFriendItem() {
    const std::shared_ptr<UiPrefabsGeneral> prefabs = UiManager::GetUiPrefabsGeneral();
    const UiPrefabsAZInvite* group = prefabs != nullptr ? prefabs->AdventureZoneInvite.get() : nullptr;
    engine::Transform* root = listItemsRoot.Get();
    if (group == nullptr || group->AZFriendlistFriendsItemUi.empty() || root == nullptr) {
        engine::Debug::LogError("MatchmakingFriendlistUi: no friend item template or no list to put it in");
        return nullptr;
    }
    engine::GameObject* row = group->AZFriendlistFriendsItemUi.Template.Instantiate(root);
    if (row == nullptr) return nullptr;
    row->SetActive(true);
    return row->GetComponent<MatchmakingFriendlistFriendsItemUi>();
}

// Starts the travel first and then shows the waiting notification. The group id is read at the
// tap, so it is the one from the latest Setup. Without a UI manager or a notification instance the
// invitation still goes ahead, only without the waiting display.
void MatchmakingFriendlistUi::InviteFriend(const protocol::FriendModule& friendBase) {
    engine::Debug::LogWarning("Inviting friend!");
    Game::TravelInviteFriendTo(sceneGroupDescId, friendBase.playerId);
    // The inviter waits behind the notification until the friend answers or it runs out.
    UiManager* ui = Game::UI().Get();
    auto* waiting = ui != nullptr ? ui->GetUiElementInstance<MatchmakingInviteNotificationUi>() : nullptr;
    // The false selects the inviter's side of the notification: a waiting message and the blocker,
    // with no join or cancel button.
    if (waiting != nullptr) waiting->SetContent(friendBase, sceneGroupDescId, false);
}

void MatchmakingFriendlistUi::Close() {
    // Without the world map (a test, or no window manager yet) there is no panel to bring back.
    if (IWorldObjectWindows* windows = IWorldObjectWindows::Installed()) windows->ReopenLocationPanel();
    BaseWindow::Close();
}

}  // namespace tolvan
