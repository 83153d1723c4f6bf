/*
 * Fills the rows of the friend list from a player's protocol record and wires their buttons to
 * requests on the game's controllers. Each SetContent override lets the base fill name, level,
 * status and last-seen text first, then replaces or adds what its own list needs. Button actions
 * hold a player id, a copy of the record or a handle looked up again at the tap, so they do not
 * depend on the row still being there. A row can be filled again for another player, because Bind
 * replaces the button's earlier action.
 */
#include "social/ui/FriendlistItemsUi.h"

#include <algorithm>

#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "social/Friendlist.h"
#include "social/FriendlistController.h"
#include "social/GiftingManager.h"
#include "ui/kernel/UiUtils.h"

namespace tolvan {

namespace {

bool Online(const protocol::FriendModule& friendBase) {
    return friendBase.state == protocol::FriendModule::State::ONLINE;
}

// A player the server sent without an appearance is asked for with an empty one.
const protocol::CharacterPartSelectionModule& AppearanceOf(const protocol::FriendModule& player) {
    // Static because a reference to it is returned and must stay valid after the call. The other
    // branch returns a reference into the player's record, good only as long as that record lives.
    static const protocol::CharacterPartSelectionModule none;
    return player.appearance.empty() ? none : *player.appearance;
}

// Replaces the action instead of adding one: a row filled twice would otherwise send two requests
// for one tap. This drops every listener the button had, so other listeners have to be added after
// the row is filled. A handle without a button is skipped.
void Bind(const engine::Handle<TolvanButton>& handle, std::function<void()> action) {
    TolvanButton* button = handle.Get();
    if (button == nullptr) return;
    button->RemoveAllListeners();
    button->AddListener(std::move(action));
}

}  // namespace

void FriendlistBaseItemUi::RegisterType() {
    // The static's initialiser runs at the first call only, so every row type can ask for its base
    // here without registering it twice.
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<FriendlistBaseItemUi>("Tolvan.FriendlistBaseItemUi")
            .Base<BaseUi>()
            .Field("playerNameText", &FriendlistBaseItemUi::playerNameText)
            .Field("playerLevelText", &FriendlistBaseItemUi::playerLevelText)
            .Field("onlineStatusImage", &FriendlistBaseItemUi::onlineStatusImage)
            .Field("lastPlayedText", &FriendlistBaseItemUi::lastPlayedText);
        return true;
    }();
    (void)registered;
}

// Measures against the server's clock helper, so the timestamp must be a server time. Both the
// last-seen text and the age of an invite are built from it.
std::string FriendlistBaseItemUi::GetTimePassedSince(int64_t serverTime) {
    return TimeFormatter::FormatTimeString(ServerTime::GetPassedMillis(serverTime), false);
}

std::string FriendlistBaseItemUi::LastPlayed(const protocol::FriendModule& friendBase) {
    // Being online wins: the timestamp is not read then. Every other state gets the elapsed time.
    if (Online(friendBase)) return LocalizableString::Get("friendlist.player_is_online");
    return LocalizableString("friendlist.last_time_played", "timepassed", GetTimePassedSince(friendBase.timestamp), false)
        .ToString();
}

// Overrides call this first, since it writes lastPlayedText and would undo a text they had set
// before. Each widget is optional and is skipped when its handle is empty.
void FriendlistBaseItemUi::SetContent(const protocol::FriendModule& friendBase) {
    FriendPlayerId = friendBase.playerId;
    // A player's name is the player's own text, never a key.
    if (TolvanText* name = playerNameText.Get()) name->SetText(friendBase.name);
    if (TolvanText* level = playerLevelText.Get())
        level->SetText(LocalizableString("friendlist.player_level", "playerlevel", friendBase.level, false).ToString());
    // Green for online, red for every other state. A colour string that does not parse leaves the
    // image as it was.
    if (engine::Image* status = onlineStatusImage.Get()) {
        if (const auto colour = UiUtils::HexToColor(Online(friendBase) ? "17E844FF" : "F20E0EFF"))
            status->SetColor(colour->ToColor());
    }
    if (TolvanText* seen = lastPlayedText.Get()) seen->SetText(LastPlayed(friendBase));
}

void FriendlistFriendsItemUi::RegisterType() {
    static const bool registered = [] {
        FriendlistBaseItemUi::RegisterType();
        engine::TypeRegistry::Register<FriendlistFriendsItemUi>("Tolvan.FriendlistFriendsItemUi")
            .Base<FriendlistBaseItemUi>()
            .Field("btnVisitFriendFarm", &FriendlistFriendsItemUi::btnVisitFriendFarm)
            .Field("btnGift", &FriendlistFriendsItemUi::btnGift)
            .Field("giftCheckmark", &FriendlistFriendsItemUi::giftCheckmark);
        return true;
    }();
    (void)registered;
}

void FriendlistFriendsItemUi::SetContent(const protocol::FriendModule& friendBase) {
    FriendlistBaseItemUi::SetContent(friendBase);
    // Set before UpdateGiftButton, which asks the gifting manager about this id.
    friendId = friendBase.playerId;
    const int64_t id = friendId;
    // Captures only the id, so the journey needs nothing from the row. The gift action below does
    // work on the row, so it takes a handle and does nothing once the row is gone.
    Bind(btnVisitFriendFarm, [id] { Game::TravelToFriendFarm(id); });
    Bind(btnGift, [self = engine::Handle<FriendlistFriendsItemUi>(this)] {
        if (FriendlistFriendsItemUi* item = self.Get()) item->SendGift();
    });
    UpdateGiftButton();
}

// Shows the gift as sent straight after the request, then lets UpdateGiftButton set both widgets
// again from the manager. The manager's state therefore has the last word: if it still allows a
// gift to this friend, the button is on again.
void FriendlistFriendsItemUi::SendGift() {
    Game::Gifting().SendGiftTo(friendId, false);
    if (TolvanButton* gift = btnGift.Get()) gift->SetInteractable(false);
    if (engine::GameObject* check = giftCheckmark.Get()) check->SetActive(true);
    UpdateGiftButton();
}

// The button and the checkmark answer separate questions: whether a gift may go to this friend
// now, and whether the friend is in today's outgoing list. A button can thus be off without a
// checkmark when CanGiftTo refuses for another reason.
void FriendlistFriendsItemUi::UpdateGiftButton() {
    const GiftingManager& gifting = Game::Gifting();
    if (TolvanButton* gift = btnGift.Get()) gift->SetInteractable(gifting.CanGiftTo(friendId));
    const bool sent = std::find(gifting.DailyOutgoing.begin(), gifting.DailyOutgoing.end(), friendId) !=
                      gifting.DailyOutgoing.end();
    if (engine::GameObject* check = giftCheckmark.Get()) check->SetActive(sent);
}

void FriendlistRequestItemUi::RegisterType() {
    static const bool registered = [] {
        FriendlistBaseItemUi::RegisterType();
        engine::TypeRegistry::Register<FriendlistRequestItemUi>("Tolvan.FriendlistRequestItemUi")
            .Base<FriendlistBaseItemUi>()
            .Field("btnDecline", &FriendlistRequestItemUi::btnDecline)
            .Field("btnAccept", &FriendlistRequestItemUi::btnAccept);
        return true;
    }();
    (void)registered;
}

void FriendlistRequestItemUi::SetContent(const protocol::FriendModule& friendBase) {
    FriendlistBaseItemUi::SetContent(friendBase);
    // Replaces the last-seen text the base has just written, also for a player who is online. In
    // this list the record's timestamp is read as the moment the invite arrived.
    if (TolvanText* seen = lastPlayedText.Get()) {
        seen->SetText(LocalizableString("friendlist.invite_received_x_time_ago", "timepassed",
                                        GetTimePassedSince(friendBase.timestamp), false)
                          .ToString());
    }
    const int64_t id = friendBase.playerId;
    // Both answers carry only the id and leave the row as it is.
    Bind(btnAccept, [id] { Game::FriendlistController().AcceptFriendInvite(id); });
    Bind(btnDecline, [id] { Game::FriendlistController().DenyFriendInvite(id); });
}

void FriendlistFindPlayerItemUi::RegisterType() {
    static const bool registered = [] {
        FriendlistBaseItemUi::RegisterType();
        engine::TypeRegistry::Register<FriendlistFindPlayerItemUi>("Tolvan.FriendlistFindPlayerItemUi")
            .Base<FriendlistBaseItemUi>()
            .Field("btnRequestFriendship", &FriendlistFindPlayerItemUi::btnRequestFriendship)
            .Field("InvitationSentTextField", &FriendlistFindPlayerItemUi::InvitationSentTextField);
        return true;
    }();
    (void)registered;
}

void FriendlistFindPlayerItemUi::SetContent(const protocol::FriendModule& friendBase, bool isFriends,
                                            bool requestSent) {
    FriendlistBaseItemUi::SetContent(friendBase);
    // A player who is a friend and also has a request pending gets neither the button nor the
    // text.
    if (TolvanButton* request = btnRequestFriendship.Get()) request->gameObject()->SetActive(!isFriends && !requestSent);
    if (TolvanText* sent = InvitationSentTextField.Get()) sent->gameObject()->SetActive(requestSent && !isFriends);
    // Takes a copy of the whole record, because the request needs name and appearance long after
    // the caller's record may be gone. AppearanceOf then refers into that copy.
    Bind(btnRequestFriendship, [friendBase] {
        Game::FriendlistController().AddFriend(friendBase.playerId, friendBase.name, AppearanceOf(friendBase));
    });
}

void FriendlistRecentlyItemUi::RegisterType() {
    static const bool registered = [] {
        FriendlistBaseItemUi::RegisterType();
        engine::TypeRegistry::Register<FriendlistRecentlyItemUi>("Tolvan.FriendlistRecentlyItemUi")
            .Base<FriendlistBaseItemUi>()
            .Field("btnInviteFriend", &FriendlistRecentlyItemUi::btnInviteFriend);
        return true;
    }();
    (void)registered;
}

void FriendlistRecentlyItemUi::SetContent(const protocol::FriendModule& friendBase) {
    FriendlistBaseItemUi::SetContent(friendBase);
    const Friendlist& lists = Game::Friendlist();
    const auto& friends = lists.GetList(protocol::FriendType::FRIEND);
    const bool isFriend = std::any_of(friends.begin(), friends.end(),
                                      [&](const Friend& known) { return known.PlayerId() == friendBase.playerId; });
    const bool invited = std::any_of(lists.SentInvites.begin(), lists.SentInvites.end(),
                                     [&](const protocol::FriendModule& sent) { return sent.playerId == friendBase.playerId; });
    // One flag covers both cases: a friend and an already invited player alike lose the invite
    // button.
    SetInvitationSent(isFriend || invited);
    Bind(btnInviteFriend, [self = engine::Handle<FriendlistRecentlyItemUi>(this), friendBase] {
        Game::FriendlistController().AddFriend(friendBase.playerId, friendBase.name, AppearanceOf(friendBase));
        // The handle is looked up only after the request, as the row may have gone since it was
        // filled. Hiding the button at once prevents a second tap on it.
        if (FriendlistRecentlyItemUi* item = self.Get()) item->SetInvitationSent(true);
    });
}

void FriendlistRecentlyItemUi::SetInvitationSent(bool sent) {
    // Hides the whole button object. Passing false shows it again, which a reused row needs when
    // its new player can still be invited.
    if (TolvanButton* invite = btnInviteFriend.Get()) invite->gameObject()->SetActive(!sent);
}

}  // namespace tolvan
