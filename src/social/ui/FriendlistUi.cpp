/*
 * Runs the friend list window: a tab's toggle calls ChangeListMode, which has FillList build that
 * tab's rows from the game's Friendlist. Event bus messages lead to refills, counters and badges,
 * while rows send their own requests. currentListMode is the shared state: it tells a refresh of
 * the shown tab from a switch, and shields a search result from being overwritten. Only the
 * friends tab keeps its rows, in friendlistFriendsItemsUi; other fills clear the list and start
 * again.
 */
#include "social/ui/FriendlistUi.h"

#include <algorithm>
#include <memory>
#include <string>

#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "core/loca/LocalizableString.h"
#include "core/util/ExtensionMethods.h"
#include "economy/PlayerExp.h"
#include "engine/app/Log.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "production/Fertilize.h"
#include "protocol/CharacterAnimationRequestModule.h"
#include "quests/DescProgression.h"
#include "social/Friendlist.h"
#include "social/FriendlistController.h"
#include "social/GiftingManager.h"
#include "social/ui/FriendListFindFriendInputFieldUi.h"
#include "social/ui/FriendReferralUi.h"
#include "social/ui/FriendlistFindPlayerItemUi.h"
#include "social/ui/FriendlistFriendHelpItemUi.h"
#include "social/ui/FriendlistFriendsItemUi.h"
#include "social/ui/FriendlistManageItemUi.h"
#include "social/ui/FriendlistRecentlyItemUi.h"
#include "social/ui/FriendlistRequestItemUi.h"
#include "social/ui/FriendlistTabUi.h"
#include "social/ui/LeftCornerMenus.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/UiManager.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "ui/widgets/NotificationBadge.h"
#include "world/design/DesignDB.h"
#include "world/records/FakeFriendConfigDesc.h"
#include "world/records/FertilizeConfigDesc.h"
#include "world/records/SocialConfigDescs.h"
#include "world/visual/UiPrefabContainers.h"
#include "world/visual/UiPrefabsGeneral.h"

namespace tolvan {

namespace {

// A failed send is only logged and not tried again, so the others may keep seeing the farmer's
// previous state.
void SendAnimationState(protocol::CharacterAnimationState state) {
    if (!ModuleSender::SendToServer(protocol::CharacterAnimationRequestModule(state)))
        engine::Debug::LogWarning("FriendlistUi: no connection to tell the others what the farmer does");
}

template <class T>
std::vector<protocol::FriendModule> Entries(const std::vector<T>& list) {
    // Copies the records out, so callers can sort them or append to them without touching the
    // game's lists.
    std::vector<protocol::FriendModule> entries;
    for (const T& known : list) entries.push_back(known.Data);
    return entries;
}

// The plain pointer does not keep the prefabs alive, so each fill fetches it afresh and none
// stores it. Null means no templates, which CreateRow reports.
const UiPrefabsFriendlist* RowTemplates() {
    const std::shared_ptr<UiPrefabsGeneral> prefabs = UiManager::GetUiPrefabsGeneral();
    return prefabs != nullptr ? prefabs->Friendlist.get() : nullptr;
}

bool IsFriend(int64_t playerId) { return Game::Friendlist().IsFriend(playerId); }

bool IsInvited(int64_t playerId) { return Game::Friendlist().HasSentInviteTo(playerId); }

// Requests pair a desc id with an amount; an unpaired one is not counted.
int32_t CargoRequests(const protocol::FriendModule& entry) {
    // With three ids and two amounts, two requests count.
    return static_cast<int32_t>(std::min(entry.cargoRequestDescId.size(), entry.cargoRequestAmount.size()));
}

// The help tab's record of how many requests the player has seen from a friend: the
// friend's id, in decimal, is the whole key.
std::string SeenRequestsKey(int64_t playerId) { return std::to_string(playerId); }

void SetBadge(NotificationBadge* badge, int value) {
    if (badge != nullptr) badge->SetValue(value);
}

// CanCreate is asked first, so a null result means no tooltip can be had at the moment.
TooltipUi* SharedTooltip() { return TooltipUi::CanCreate() ? TooltipUi::GetInstance() : nullptr; }

}  // namespace

void FriendlistUi::RegisterType() {
    // Registers the row types too, although no field below refers to them: CreateRow looks for
    // them on the rows it instantiates.
    static const bool registered = [] {
        BaseWindow::RegisterType();
        PopupHeader::RegisterType();
        NotificationBadge::RegisterType();
        FriendlistTabUi::RegisterType();
        FriendListFindFriendInputFieldUi::RegisterType();
        FriendlistFriendsItemUi::RegisterType();
        FriendlistRequestItemUi::RegisterType();
        FriendlistRecentlyItemUi::RegisterType();
        FriendlistFindPlayerItemUi::RegisterType();
        FriendlistFriendHelpItemUi::RegisterType();
        FriendlistManageItemUi::RegisterType();
        engine::TypeRegistry::Register<FriendlistUi>("Tolvan.FriendlistUi")
            .Base<BaseWindow>()
            .Field("header", &FriendlistUi::header)
            .Field("tabFriends", &FriendlistUi::tabFriends)
            .Field("tabRecentPlayers", &FriendlistUi::tabRecentPlayers)
            .Field("tabFriendInvites", &FriendlistUi::tabFriendInvites)
            .Field("tabHelpFriends", &FriendlistUi::tabHelpFriends)
            .Field("listItemsRoot", &FriendlistUi::listItemsRoot)
            .Field("txtNoFriends", &FriendlistUi::txtNoFriends)
            .Field("txtGiftsRemaining", &FriendlistUi::txtGiftsRemaining)
            .Field("txtFertilizerRemaining", &FriendlistUi::txtFertilizerRemaining)
            .Field("giftIcon", &FriendlistUi::giftIcon)
            .Field("fertilizerIcon", &FriendlistUi::fertilizerIcon)
            .Field("friendReferralButton", &FriendlistUi::friendReferralButton)
            .Field("friendReferralBadge", &FriendlistUi::friendReferralBadge);
        return true;
    }();
    (void)registered;
}

void FriendlistUi::OnCreate() {
    BaseWindow::OnCreate();
    // Listeners capture this handle instead of the window, so one that fires after the window is
    // gone finds null and does nothing.
    const engine::Handle<FriendlistUi> self(this);
    if (PopupHeader* top = header.Get(); top != nullptr && top->CloseButton) {
        top->CloseButton->AddListener([self] {
            if (FriendlistUi* window = self.Get()) window->Close();
        });
    }
    if (TooltipUi* shared = SharedTooltip()) tooltip = engine::Handle<TooltipUi>(shared);
    // Builds the action for one tab. Only the help tab passes true: its rows are filled first,
    // then every request is recorded as seen, which clears its badge.
    const auto tab = [self](FriendlistMode mode, bool markHelpSeen) {
        return [self, mode, markHelpSeen] {
            FriendlistUi* window = self.Get();
            if (window == nullptr) return;
            window->ChangeListMode(mode);
            if (markHelpSeen) window->MarkHelpTabAsSeen();
        };
    };
    if (FriendlistTabUi* friends = tabFriends.Get()) friends->Initialize(tab(FriendlistMode::Friends, false), true);
    if (FriendlistTabUi* recent = tabRecentPlayers.Get())
        recent->Initialize(tab(FriendlistMode::RecentPlayers, false), false);
    if (FriendlistTabUi* invites = tabFriendInvites.Get())
        invites->Initialize(tab(FriendlistMode::FriendInvites, false), false);
    if (FriendlistTabUi* help = tabHelpFriends.Get()) help->Initialize(tab(FriendlistMode::HelpFriends, true), false);
    // Set after the toggles, whose actions may already have run and changed the mode during
    // Initialize.
    currentListMode = FriendlistMode::Friends;
    if (TolvanButton* referral = friendReferralButton.Get()) {
        referral->AddListener([self] {
            if (FriendlistUi* window = self.Get()) window->OpenReferral();
        });
    }
}

void FriendlistUi::OpenReferral() {
    Game::EventBus().Post<TolvanEvent::MenuButtonPressed>(std::string("FriendListReferral"));
    // Marked as seen before the badge is updated, since the badge reads that mark. Without a
    // design database or a referral entry the marking is skipped, but the referral window is still
    // asked for.
    DesignDB* designDb = GetDesignDb();
    if (const auto referral = designDb != nullptr ? designDb->FriendReferralDesc() : nullptr)
        Game::DescProgression().MarkAsSeen(referral->id);
    UpdateReferalNotificationBadge();
    if (UiManager* ui = Game::UI().Get()) ui->OpenElement<FriendReferralUi>([](FriendReferralUi& window) { window.Setup(); });
    Close();
}

// Each Listen here needs its Unlisten with the same event and method in OnUnsubscribe, so change
// the two lists together.
void FriendlistUi::OnSubscribe() {
    BaseWindow::OnSubscribe();
    auto& bus = Game::EventBus();
    bus.Listen<TolvanEvent::OnFriendlistUpdated>(this, &FriendlistUi::OnFriendlistUpdated);
    bus.Listen<TolvanEvent::OnFindPlayerResponse>(this, &FriendlistUi::FillFindPlayerList);
    bus.Listen<TolvanEvent::OnFriendInviteResponse>(this, &FriendlistUi::OnFriendInviteResponse);
    bus.Listen<TolvanEvent::GiftsRemainingUpdated>(this, &FriendlistUi::OnGiftsRemainingUpdated);
    bus.Listen<TolvanEvent::AvailableFertilizersUpdated>(this, &FriendlistUi::OnAvailableFertilizersUpdated);
}

// Takes the window's own listeners off before the base does its part, the reverse of the order in
// OnSubscribe.
void FriendlistUi::OnUnsubscribe() {
    auto& bus = Game::EventBus();
    bus.Unlisten<TolvanEvent::OnFriendlistUpdated>(this, &FriendlistUi::OnFriendlistUpdated);
    bus.Unlisten<TolvanEvent::OnFindPlayerResponse>(this, &FriendlistUi::FillFindPlayerList);
    bus.Unlisten<TolvanEvent::OnFriendInviteResponse>(this, &FriendlistUi::OnFriendInviteResponse);
    bus.Unlisten<TolvanEvent::GiftsRemainingUpdated>(this, &FriendlistUi::OnGiftsRemainingUpdated);
    bus.Unlisten<TolvanEvent::AvailableFertilizersUpdated>(this, &FriendlistUi::OnAvailableFertilizersUpdated);
    BaseWindow::OnUnsubscribe();
}

void FriendlistUi::Open() {
    BaseWindow::Open();
    // Counters are read afresh from their managers at each opening.
    UpdateAvailableGifts(Game::Gifting().AvailableGifts);
    UpdateAvailableFertilizers(Game::Fertilize().AvailableFertilizers);
    BringToFront();
    UpdateList();
    // Reports nothing for a search result, and the ChangeListMode that follows then reports the
    // friends tab. In other modes that call is skipped, so one opening never reports a tab twice.
    ReportTabOpened(currentListMode);
    // A search result is left for the friends when the window comes back.
    if (currentListMode == FriendlistMode::FindFriend) ChangeListMode(FriendlistMode::Friends);
    Game::EventBus().Post<TolvanEvent::MenuButtonPressed>(std::string("FriendList"));
    LeftCornerMenus::Fade(false);
    SendAnimationState(protocol::CharacterAnimationState::UI_SOCIAL);
}

// Open runs first and fills and reports the tab shown last, then the requested tab replaces it.
void FriendlistUi::OpenWithTab(FriendlistMode tab) {
    Open();
    ChangeListMode(tab);
}

// Undoes what Open did to the corner menus and the farmer's animation before the base closes the
// window.
void FriendlistUi::Close() {
    LeftCornerMenus::Fade(true);
    SendAnimationState(protocol::CharacterAnimationState::IDLE);
    BaseWindow::Close();
}

// Pausing hands the farmer over to its sleeping state, whether or not this window is shown. On
// resuming, the social animation is sent again only while the window is shown; otherwise nothing
// is sent from here.
void FriendlistUi::OnApplicationPause(bool paused) {
    if (paused) {
        engine::Debug::Log("Gameplay has paused");
        if (FarmerView* me = Game::Me().Get()) {
            if (FarmerMovementBehaviour* movement = me->GetMovement()) movement->HandleSleepingState();
        }
        return;
    }
    engine::Debug::Log("Gameplay has resumed");
    if (IsShown) SendAnimationState(protocol::CharacterAnimationState::UI_SOCIAL);
}

void FriendlistUi::ChangeListMode(FriendlistMode listMode) {
    // Must run before currentListMode changes, because FillList compares the two to tell a refresh
    // from a switch. Coming from the recent players with the mode already set, the friends would
    // count as a refresh, the list would not be cleared and the old rows would stay above the new
    // ones.
    FillList(listMode);
    currentListMode = listMode;
    ReportTabOpened(listMode);
    const std::pair<FriendlistTabUi*, FriendlistMode> tabs[] = {{tabFriends.Get(), FriendlistMode::Friends},
                                                                {tabRecentPlayers.Get(), FriendlistMode::RecentPlayers},
                                                                {tabFriendInvites.Get(), FriendlistMode::FriendInvites},
                                                                {tabHelpFriends.Get(), FriendlistMode::HelpFriends}};
    // Only the look of the tabs follows. Switching the toggles here would run their actions and
    // lead back into this method. For a mode without a tab, all four are shown unselected.
    for (const auto& [tab, mode] : tabs) {
        if (tab != nullptr) tab->SetVisuallyEnabled(mode == listMode);
    }
}

// Only these two tabs are reported to the controller. What was seen on the help tab is kept
// locally by MarkHelpTabAsSeen.
void FriendlistUi::ReportTabOpened(FriendlistMode listMode) {
    if (listMode == FriendlistMode::FriendInvites) Game::FriendlistController().ReportFriendInvitesTabOpened();
    if (listMode == FriendlistMode::Friends) Game::FriendlistController().ReportFriendlistTabOpened();
}

void FriendlistUi::UpdateList() {
    // A search result stays until the player leaves it.
    if (currentListMode == FriendlistMode::FindFriend) return;
    // Passing the current mode makes the friends tab a refresh that reuses its rows, while the
    // other tabs are built anew.
    FillList(currentListMode);
    UpdateNotificationBadges();
}

// Orders by state in the enum's order, then by higher level, then by later timestamp. Within one
// state, level 30 comes before level 12, and at equal level timestamp 2000 comes before 1000. Full
// ties keep their incoming order. The list is taken by value, so the caller's own stays unsorted.
std::vector<protocol::FriendModule> FriendlistUi::SortFriendList(std::vector<protocol::FriendModule> list) {
    std::stable_sort(list.begin(), list.end(), [](const protocol::FriendModule& a, const protocol::FriendModule& b) {
        if (a.state != b.state) return a.state < b.state;
        if (a.level != b.level) return a.level > b.level;
        return a.timestamp > b.timestamp;
    });
    return list;
}

// Without a callback the cargo board counts as locked: no help rows, and no request badges.
bool FriendlistUi::CargoboardUnlocked() { return IsCargoboardUnlocked && IsCargoboardUnlocked(); }

// Drops the handles together with the rows, so that FillFriends does not count rows that no longer
// exist. The children go immediately, before the caller puts new ones under the same root.
void FriendlistUi::ClearList() {
    friendlistFriendsItemsUi.clear();
    ExtensionMethods::DestroyChildrenImmediate(listItemsRoot.Get());
}

// Gives a new row under the list, or null when the template, the list, the instance or its
// component is missing. Callers stop filling at the first null, as the next try would use the same
// template. The copy is switched on explicitly, whatever state its template is in.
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

void FriendlistUi::ShowHeader(const char* headerKey, const char* emptyKey) {
    if (PopupHeader* top = header.Get(); top != nullptr && top->HeaderText) top->HeaderText->SetLocalizedText(headerKey);
    if (TolvanText* none = txtNoFriends.Get()) none->SetLocalizedText(emptyKey);
}

void FriendlistUi::ShowEmpty(bool empty) {
    if (TolvanText* none = txtNoFriends.Get()) none->gameObject()->SetActive(empty);
}

// FindFriend falls to the default and changes nothing, as search results are filled by
// FillFindPlayerList. The invites are cleared here because FillInviteList only appends.
void FriendlistUi::FillList(FriendlistMode listMode) {
    switch (listMode) {
        case FriendlistMode::Friends: FillFriends(listMode == currentListMode); break;
        case FriendlistMode::FriendInvites:
            ClearList();
            ShowEmpty(FillInviteList() == 0);
            break;
        case FriendlistMode::RecentPlayers: FillRecentPlayers(); break;
        case FriendlistMode::HelpFriends: FillHelpFriends(); break;
        default: break;
    }
}

// Brings the number of rows in line with the number of friends, then fills them all by index. A
// switch to the tab starts from an empty list, while a refresh keeps the existing rows.
void FriendlistUi::FillFriends(bool refresh) {
    const UiPrefabsFriendlist* rows = RowTemplates();
    std::vector<protocol::FriendModule> friends = SortFriendList(Entries(Game::Friendlist().Friends()));
    DesignDB* designDb = GetDesignDb();
    const auto fake = designDb != nullptr ? designDb->FakeFriendDesc() : nullptr;
    const bool withFakeFriend = fake != nullptr && Game::PlayerExp().Level() >= fake->unlockLevel;
    // Appended after sorting so that it stays last, where the end of this method expects it. With
    // an unlock level of 5, a player of exactly level 5 already has the fake friend, and the empty
    // text then stays hidden.
    if (withFakeFriend) friends.push_back(fake->ToFriendModule());
    ShowEmpty(friends.empty());
    if (!refresh) {
        ClearList();
        ShowHeader("friendlist.header.friend_list", "friendlist.empty_list.you_have_no_friends_yet");
    } else {
        // A refresh of the shown tab keeps the rows it has: surplus ones go from the front.
        std::erase_if(friendlistFriendsItemsUi, [](const auto& item) { return item.Get() == nullptr; });
        // With five rows and three friends, the first two rows go. Taking them from the front
        // leaves the last row at the end, and since every row is filled again below, it does not
        // matter whose row is removed.
        while (friendlistFriendsItemsUi.size() > friends.size()) {
            if (FriendlistFriendsItemUi* surplus = friendlistFriendsItemsUi.front().Get())
                engine::Object::DestroyImmediate(surplus->gameObject());
            friendlistFriendsItemsUi.erase(friendlistFriendsItemsUi.begin());
        }
    }
    // Serves both paths: after ClearList it makes every row, on a refresh only those still
    // lacking. The break matters, because the size would never grow if no row can be made.
    while (friendlistFriendsItemsUi.size() < friends.size()) {
        auto* item = CreateRow<FriendlistFriendsItemUi>(rows != nullptr ? &rows->FriendlistFriendsItemUi : nullptr);
        if (item == nullptr) break;
        friendlistFriendsItemsUi.emplace_back(item);
    }
    const bool cargoOpen = CargoboardUnlocked();
    // Bounded by both sizes, since row creation may have stopped early.
    for (std::size_t i = 0; i < friendlistFriendsItemsUi.size() && i < friends.size(); ++i) {
        FriendlistFriendsItemUi* item = friendlistFriendsItemsUi[i].Get();
        if (item == nullptr) continue;
        item->SetContent(friends[i]);
        SetBadge(item->NotificationBadge.Get(), cargoOpen ? CargoRequests(friends[i]) : 0);
    }
    // Only when every friend got a row: otherwise the last row belongs to a real friend, who would
    // be turned into the fake one. The list holds at least the fake friend here, so back() is
    // valid.
    if (withFakeFriend && friendlistFriendsItemsUi.size() == friends.size()) {
        if (FriendlistFriendsItemUi* last = friendlistFriendsItemsUi.back().Get()) last->ConvertToFakeFriend();
    }
}

void FriendlistUi::FillRecentPlayers() {
    const UiPrefabsFriendlist* rows = RowTemplates();
    ClearList();
    const auto recent = Entries(Game::Friendlist().RecentlyPlayed());
    for (const protocol::FriendModule& entry : recent) {
        auto* item = CreateRow<FriendlistRecentlyItemUi>(rows != nullptr ? &rows->FriendlistRecentlyItemUi : nullptr);
        if (item == nullptr) break;
        item->SetContent(entry);
    }
    // Goes by the records, not the rows, so the empty text stays hidden if there were players but
    // no row could be made.
    ShowEmpty(recent.empty());
    ShowHeader("friendlist.header.recent_players", "friendlist.empty_list.no_recent_players");
}

void FriendlistUi::FillHelpFriends() {
    const UiPrefabsFriendlist* rows = RowTemplates();
    ClearList();
    int made = 0;
    if (CargoboardUnlocked()) {
        for (const protocol::FriendModule& entry : SortFriendList(Entries(Game::Friendlist().Friends()))) {
            // Friends without requests get no row, so the empty text below goes by rows made:
            // someone with many friends still sees it when none of them needs help.
            if (CargoRequests(entry) == 0) continue;
            auto* item =
                CreateRow<FriendlistFriendHelpItemUi>(rows != nullptr ? &rows->FriendlistFriendHelpItemUi : nullptr);
            if (item == nullptr) break;
            item->SetContent(entry);
            ++made;
        }
    }
    ShowEmpty(made == 0);
    ShowHeader("friendlist.header.help_friends", "friendlist.empty_list.no_help_for_friends");
}

// Appends the received invites, then the sent ones, and returns how many rows were made, which
// callers use for the empty text. The list must be cleared beforehand.
int FriendlistUi::FillInviteList() {
    const UiPrefabsFriendlist* rows = RowTemplates();
    int made = 0;
    for (const protocol::FriendModule& entry : Entries(Game::Friendlist().FriendInvites())) {
        auto* item = CreateRow<FriendlistRequestItemUi>(rows != nullptr ? &rows->FriendlistRequestItemUi : nullptr);
        if (item == nullptr) break;
        item->SetContent(entry);
        ++made;
    }
    for (const protocol::FriendModule& entry : Entries(Game::Friendlist().MyFriendInvites())) {
        auto* item = CreateRow<FriendlistFindPlayerItemUi>(rows != nullptr ? &rows->FriendlistFindPlayerItemUi : nullptr);
        if (item == nullptr) break;
        // Sent invites reuse the search row with fixed flags, not a friend but asked, so it shows
        // the "invitation sent" text and no button.
        item->SetContent(entry, false, true);
        ++made;
    }
    ShowHeader("friendlist.header.friend_invites", "friendlist.empty_list.no_friend_invites");
    return made;
}

// Works out for each player anew whether they are a friend or invited, so calling it again after
// an answer updates the rows. Header and empty text are left to the callers.
void FriendlistUi::FillFoundPlayers(const std::vector<protocol::FriendModule>& players) {
    const UiPrefabsFriendlist* rows = RowTemplates();
    ClearList();
    for (const protocol::FriendModule& entry : players) {
        auto* item = CreateRow<FriendlistFindPlayerItemUi>(rows != nullptr ? &rows->FriendlistFindPlayerItemUi : nullptr);
        if (item == nullptr) break;
        item->SetContent(entry, IsFriend(entry.playerId), IsInvited(entry.playerId));
    }
}

void FriendlistUi::FillFindPlayerList() {
    // From here on UpdateList leaves the list alone, so a friend list update does not replace the
    // result.
    currentListMode = FriendlistMode::FindFriend;
    const auto found = Entries(Game::Friendlist().FoundPlayers());
    FillFoundPlayers(SortFriendList(found));
    ShowHeader("friendlist.header.find_friend", "friendlist.empty_list.friend_not_found");
    ShowEmpty(found.empty());
}

// Only the search result and the invites tab are rebuilt on an answer. In the other modes the
// event changes nothing here.
void FriendlistUi::OnFriendInviteResponse() {
    if (currentListMode == FriendlistMode::FindFriend) {
        // The answered player's row changes in place: the server's order, not the sorted one.
        FillFoundPlayers(Entries(Game::Friendlist().FoundPlayers()));
        ShowEmpty(false);
    } else if (currentListMode == FriendlistMode::FriendInvites) {
        ClearList();
        ShowEmpty(FillInviteList() == 0);
    }
}

void FriendlistUi::UpdateNotificationBadges() {
    // The help badge is a plain flag of 0 or 1, while the invites and friends badges carry counts.
    // Each tab handle is tested before it is followed.
    SetBadge(tabHelpFriends ? tabHelpFriends->NotificationBadge.Get() : nullptr, HasHelpRequests() ? 1 : 0);
    SetBadge(tabFriendInvites ? tabFriendInvites->NotificationBadge.Get() : nullptr,
             Game::Friendlist().UnseenFriendInvites());
    SetBadge(tabFriends ? tabFriends->NotificationBadge.Get() : nullptr, Game::Friendlist().UnseenFriends());
    UpdateReferalNotificationBadge();
}

void FriendlistUi::UpdateReferalNotificationBadge() {
    DesignDB* designDb = GetDesignDb();
    const auto referral = designDb != nullptr ? designDb->FriendReferralDesc() : nullptr;
    const DescProgression& progression = Game::DescProgression();
    // Lit only between two marks: the introducing entry has been seen, the referral entry has not.
    // OpenReferral sets the second mark and so turns it off.
    const bool unseen = progression.IsSeen(ReferralIntroducedDescId) && referral != nullptr &&
                        !progression.IsSeen(referral->id);
    SetBadge(friendReferralBadge.Get(), unseen ? 1 : 0);
}

// Compares each friend's requests with the number stored when the help tab was last seen. Stored 2
// and now 3 means something new. Stored 4 and now 1 lowers the record to 1, so that a later rise
// to 2 is noticed. The search ends at the first new request, so the records of friends after that
// one wait for a later call.
bool FriendlistUi::HasHelpRequests() {
    if (!CargoboardUnlocked()) return false;
    for (const Friend& known : Game::Friendlist().Friends()) {
        const std::string key = SeenRequestsKey(known.PlayerId());
        const int32_t seen = engine::Preferences::GetInt(key, 0);
        const int32_t requests = CargoRequests(known.Data);
        if (seen < requests) return true;
        if (seen > requests) engine::Preferences::SetInt(key, requests);
    }
    return false;
}

void FriendlistUi::MarkHelpTabAsSeen() {
    // Stores the current count for every friend, also those with none. HasHelpRequests then finds
    // the counts equal, and the badge update below clears the help badge.
    for (const Friend& known : Game::Friendlist().Friends())
        engine::Preferences::SetInt(SeenRequestsKey(known.PlayerId()), CargoRequests(known.Data));
    UpdateNotificationBadges();
}

// Counter and icon are independent, so either may be missing. The tooltip's texts do not contain
// the count.
void FriendlistUi::UpdateAvailableGifts(int32_t count) {
    if (TolvanText* gifts = txtGiftsRemaining.Get()) gifts->SetText(std::to_string(count));
    if (engine::Image* icon = giftIcon.Get()) {
        TooltipHelper::SetupAsSimpleTooltip(SharedTooltip(), icon->rectTransform(),
                                            LocalizableString::Get("friendlist.tooltip.gifts.header"),
                                            LocalizableString::Get("friendlist.tooltip.gifts.body"));
    }
}

void FriendlistUi::UpdateAvailableFertilizers(int32_t count) {
    // Written before the checks below, so the count shows even without an icon or a fertilizer
    // description. Only the tooltip needs both.
    if (TolvanText* fertilizers = txtFertilizerRemaining.Get()) fertilizers->SetText(std::to_string(count));
    engine::Image* icon = fertilizerIcon.Get();
    const auto desc = Game::Fertilize().Desc();
    if (icon == nullptr || desc == nullptr) return;
    TooltipHelper::SetupAsSimpleTooltip(SharedTooltip(), icon->rectTransform(), LocalizableString::Get(desc->locaName),
                                        LocalizableString::Get(desc->LocaDescription()));
}

}  // namespace tolvan
