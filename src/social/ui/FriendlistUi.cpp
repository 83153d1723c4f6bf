#include "core/util/ExtensionMethods.h"
#include "social/ui/FriendlistUi.h"

#include <algorithm>
#include <memory>

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "engine/app/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "protocol/CharacterAnimationRequestModule.h"
#include "social/Friendlist.h"
#include "social/GiftingManager.h"
#include "social/ui/FriendReferralUi.h"
#include "social/ui/FriendlistItemsUi.h"
#include "ui/hud/HUDMenuUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "world/visual/UiPrefabContainers.h"
#include "world/visual/UiPrefabsGeneral.h"

namespace tolvan {

namespace {

void SendAnimationState(protocol::CharacterAnimationState state) {
    if (!ModuleSender::SendToServer(protocol::CharacterAnimationRequestModule(state)))
        engine::Debug::LogWarning("FriendlistUi: no connection to tell the others what the farmer does");
}

std::vector<protocol::FriendModule> Entries(protocol::FriendType type) {
    std::vector<protocol::FriendModule> entries;
    for (const Friend& known : Game::Friendlist().GetList(type)) entries.push_back(known.Data);
    return entries;
}

const UiPrefabsFriendlist* RowTemplates() {
    const std::shared_ptr<UiPrefabsGeneral> prefabs = UiManager::GetUiPrefabsGeneral();
    return prefabs != nullptr ? prefabs->Friendlist.get() : nullptr;
}

void BindTab(const engine::Handle<TolvanButton>& tab, FriendlistUi* window, FriendlistMode mode) {
    if (TolvanButton* button = tab.Get()) {
        button->AddListener([self = engine::Handle<FriendlistUi>(window), mode] {
            if (FriendlistUi* list = self.Get()) list->ChangeListMode(mode);
        });
    }
}

}  // namespace

void FriendlistUi::RegisterType() {
    static const bool registered = [] {
        BaseWindow::RegisterType();
        FriendlistFriendsItemUi::RegisterType();
        FriendlistRequestItemUi::RegisterType();
        FriendlistRecentlyItemUi::RegisterType();
        FriendlistFindPlayerItemUi::RegisterType();
        engine::TypeRegistry::Register<FriendlistUi>("Tolvan.FriendlistUi")
            .Base<BaseWindow>()
            .Field("closeButton", &FriendlistUi::closeButton)
            .Field("headerText", &FriendlistUi::headerText)
            .Field("tabFriends", &FriendlistUi::tabFriends)
            .Field("tabFriendInvites", &FriendlistUi::tabFriendInvites)
            .Field("tabRecentPlayers", &FriendlistUi::tabRecentPlayers)
            .Field("listItemsRoot", &FriendlistUi::listItemsRoot)
            .Field("txtNoFriends", &FriendlistUi::txtNoFriends)
            .Field("txtGiftsRemaining", &FriendlistUi::txtGiftsRemaining)
            .Field("friendReferralButton", &FriendlistUi::friendReferralButton);
        return true;
    }();
    (void)registered;
}

void FriendlistUi::OnCreate() {
    BaseWindow::OnCreate();
    if (TolvanButton* close = closeButton.Get()) {
        close->AddListener([self = engine::Handle<FriendlistUi>(this)] {
            if (FriendlistUi* window = self.Get()) window->Close();
        });
    }
    BindTab(tabFriends, this, FriendlistMode::Friends);
    BindTab(tabFriendInvites, this, FriendlistMode::FriendInvites);
    BindTab(tabRecentPlayers, this, FriendlistMode::RecentPlayers);
    if (TolvanButton* referral = friendReferralButton.Get()) {
        referral->AddListener([self = engine::Handle<FriendlistUi>(this)] {
            Game::EventBus().Post<TolvanEvent::MenuButtonPressed>(std::string("FriendListReferral"));
            UiManager* ui = Game::UI().Get();
            if (ui != nullptr) {
                ui->OpenElement<FriendReferralUi>([](FriendReferralUi& window) { window.Setup(); });
            }
            if (FriendlistUi* window = self.Get()) window->Close();
        });
    }
    currentListMode = FriendlistMode::Friends;
}

void FriendlistUi::OnSubscribe() {
    BaseWindow::OnSubscribe();
    Game::EventBus().Listen<TolvanEvent::OnFriendlistUpdated>(this, &FriendlistUi::OnFriendlistUpdated);
    Game::EventBus().Listen<TolvanEvent::GiftsRemainingUpdated>(this, &FriendlistUi::OnGiftsRemainingUpdated);
}

void FriendlistUi::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::OnFriendlistUpdated>(this, &FriendlistUi::OnFriendlistUpdated);
    Game::EventBus().Unlisten<TolvanEvent::GiftsRemainingUpdated>(this, &FriendlistUi::OnGiftsRemainingUpdated);
    BaseWindow::OnUnsubscribe();
}

void FriendlistUi::Open() {
    BaseWindow::Open();
    UpdateAvailableGifts(Game::Gifting().AvailableGifts);
    BringToFront();
    // A search result is not kept across openings: the friends come back.
    if (currentListMode == FriendlistMode::FindFriend) currentListMode = FriendlistMode::Undefined;
    ChangeListMode(currentListMode == FriendlistMode::Undefined ? FriendlistMode::Friends : currentListMode);
    Game::EventBus().Post<TolvanEvent::MenuButtonPressed>(std::string("FriendList"));
    FadeCornerMenus(false);
    SendAnimationState(protocol::CharacterAnimationState::UI_SOCIAL);
}

void FriendlistUi::OpenWithTab(FriendlistMode tab) {
    Open();
    ChangeListMode(tab);
}

void FriendlistUi::Close() {
    FadeCornerMenus(true);
    SendAnimationState(protocol::CharacterAnimationState::IDLE);
    BaseWindow::Close();
}

void FriendlistUi::FadeCornerMenus(bool in) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    UiCatalogue& catalogue = ui->Catalogue();
    for (LazyUiInstance<HUDMenuUi>* menu : {&catalogue.MenuUpperLeft, &catalogue.MenuLowerLeft}) {
        if (!menu->IsCreated()) continue;
        ui->ToggleFadeUi(menu->NonCreateInstance().Get()->gameObject(), in, {}, UiManager::HudFadeSeconds);
    }
}

void FriendlistUi::ChangeListMode(FriendlistMode listMode) {
    FillList(listMode);
    currentListMode = listMode;
}

void FriendlistUi::UpdateList() {
    // A search result stays until the player leaves it.
    if (currentListMode == FriendlistMode::FindFriend) return;
    FillList(currentListMode);
}

std::vector<protocol::FriendModule> FriendlistUi::SortFriendList(std::vector<protocol::FriendModule> list) {
    std::stable_sort(list.begin(), list.end(), [](const protocol::FriendModule& a, const protocol::FriendModule& b) {
        if (a.state != b.state) return a.state < b.state;
        if (a.level != b.level) return a.level > b.level;
        return a.timestamp > b.timestamp;
    });
    return list;
}

void FriendlistUi::ClearList() {
    friendlistFriendsItemsUi.clear();
    ExtensionMethods::DestroyChildrenImmediate(listItemsRoot.Get());
}

template <class Row>
Row* FriendlistUi::CreateRow(const ComponentTemplate* rowTemplate) {
    engine::Transform* root = listItemsRoot.Get();
    if (rowTemplate == nullptr || rowTemplate->empty() || root == nullptr) {
        engine::Debug::LogError("FriendlistUi: no row template or no list to put it in");
        return nullptr;
    }
    engine::GameObject* row = rowTemplate->Template.Instantiate(root);
    if (row == nullptr) return nullptr;
    row->SetActive(true);
    return row->GetComponent<Row>();
}

void FriendlistUi::ShowHeader(const char* headerKey, const char* emptyKey, bool empty) {
    if (TolvanText* header = headerText.Get()) header->SetLocalizedText(headerKey);
    if (TolvanText* none = txtNoFriends.Get()) {
        none->SetLocalizedText(emptyKey);
        none->gameObject()->SetActive(empty);
    }
}

void FriendlistUi::FillList(FriendlistMode listMode) {
    const UiPrefabsFriendlist* rows = RowTemplates();
    switch (listMode) {
        case FriendlistMode::Friends: {
            ClearList();
            const auto friends = SortFriendList(Entries(protocol::FriendType::FRIEND));
            for (const protocol::FriendModule& entry : friends) {
                auto* item = CreateRow<FriendlistFriendsItemUi>(rows != nullptr ? &rows->FriendlistFriendsItemUi : nullptr);
                if (item == nullptr) break;
                item->SetContent(entry);
                friendlistFriendsItemsUi.emplace_back(item);
            }
            ShowHeader("friendlist.header.friend_list", "friendlist.empty_list.you_have_no_friends_yet", friends.empty());
            break;
        }
        case FriendlistMode::FriendInvites: {
            ClearList();
            ShowHeader("friendlist.header.friend_invites", "friendlist.empty_list.no_friend_invites",
                       FillInviteList() == 0);
            break;
        }
        case FriendlistMode::RecentPlayers: {
            ClearList();
            const auto recent = Entries(protocol::FriendType::RECENTLY_PLAYED);
            for (const protocol::FriendModule& entry : recent) {
                auto* item =
                    CreateRow<FriendlistRecentlyItemUi>(rows != nullptr ? &rows->FriendlistRecentlyItemUi : nullptr);
                if (item == nullptr) break;
                item->SetContent(entry);
            }
            ShowHeader("friendlist.header.recent_players", "friendlist.empty_list.no_recent_players", recent.empty());
            break;
        }
        default: break;
    }
}

int FriendlistUi::FillInviteList() {
    const UiPrefabsFriendlist* rows = RowTemplates();
    int made = 0;
    for (const protocol::FriendModule& entry : Entries(protocol::FriendType::FRIEND_INVITE)) {
        auto* item = CreateRow<FriendlistRequestItemUi>(rows != nullptr ? &rows->FriendlistRequestItemUi : nullptr);
        if (item == nullptr) return made;
        item->SetContent(entry);
        ++made;
    }
    for (const protocol::FriendModule& entry : Game::Friendlist().SentInvites) {
        auto* item = CreateRow<FriendlistFindPlayerItemUi>(rows != nullptr ? &rows->FriendlistFindPlayerItemUi : nullptr);
        if (item == nullptr) return made;
        item->SetContent(entry, false, true);
        ++made;
    }
    return made;
}

void FriendlistUi::UpdateAvailableGifts(int32_t count) {
    if (TolvanText* gifts = txtGiftsRemaining.Get()) gifts->SetText(std::to_string(count));
}

}  // namespace tolvan
