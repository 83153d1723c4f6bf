/*
 * Checks a friend action where a local rule applies, then sends it as a request. The lists are not
 * edited here: they change when the server's answers reach Friendlist, so a caller must not expect
 * the result on return. Adding and accepting both pass the limit check first, since either can
 * lead to one more friend.
 */
#include "social/FriendlistController.h"

#include <string>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/OptionalHook.h"
#include "engine/app/Log.h"
#include "protocol/CharacterPartSelectionModule.h"
#include "protocol/FindFriendRequestModule.h"
#include "protocol/FriendInviteAcceptRequestModule.h"
#include "protocol/FriendInviteDenyRequestModule.h"
#include "protocol/FriendInviteRequestModule.h"
#include "protocol/FriendMarkAsSeenRequestModule.h"
#include "protocol/FriendRemoveRequestModule.h"
#include "social/Friendlist.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/SocialConfigDescs.h"

namespace tolvan {

namespace {

// A failed send is only logged. It is neither queued nor retried, and the caller is not told.
void SendOrLog(const protocol::IModule& request, const char* action) {
    if (!ModuleSender::SendToServer(request))
        engine::Debug::LogWarning(std::string("FriendlistController: no server connection; not sent: ") + action);
}

}  // namespace

// With a limit of 50, 49 friends leave room and 50 count as full. Open invites are not counted.
bool FriendlistController::IsFriendlistFull() {
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto desc = frontEnd != nullptr ? frontEnd->DesignDB().FriendlistDesc() : nullptr;
    // Without the record the limit is unknown: the server decides.
    if (desc == nullptr) return false;
    const auto friends = Game::Friendlist().Friends().size();
    return static_cast<int64_t>(friends) >= desc->maxFriends;
}

// Returns a reference to one function-local static, so assigning through it installs the popup for
// all callers.
std::function<void()>& FriendlistController::MaxFriendsReachedPopup() {
    static std::function<void()> popup;
    return popup;
}

void FriendlistController::DisplayMaxFriendsReachedPopup() {
    CallHook(MaxFriendsReachedPopup(), "FriendlistController", "the max-friends popup");
}

void FriendlistController::AcceptFriendInvite(int64_t playerId) {
    if (IsFriendlistFull()) {
        DisplayMaxFriendsReachedPopup();
        return;
    }
    SendOrLog(protocol::FriendInviteAcceptRequestModule(playerId), "accept invite");
}

void FriendlistController::DenyFriendInvite(int64_t playerId) {
    SendOrLog(protocol::FriendInviteDenyRequestModule(playerId), "deny invite");
}

void FriendlistController::AddFriend(int64_t playerId, const std::string& playerName,
                                     const protocol::CharacterPartSelectionModule& portraitAppearance) {
    if (IsFriendlistFull()) {
        DisplayMaxFriendsReachedPopup();
        return;
    }
    SendOrLog(protocol::FriendInviteRequestModule(playerId), "invite");
    // The server has not answered yet, so the event's record is built from the name and appearance
    // the caller already has.
    Game::EventBus().Post<TolvanEvent::FriendInviteSent>(FriendInvite(playerId, playerName, portraitAppearance));
}

void FriendlistController::RemoveFriend(int64_t playerId) {
    SendOrLog(protocol::FriendRemoveRequestModule(playerId), "remove friend");
}

void FriendlistController::FindFriendByName(const std::string& name) {
    SendOrLog(protocol::FindFriendRequestModule(name), "find friend");
}

// The new flags are not cleared here. Opening the tab again before the server has updated the list
// sends the request again.
void FriendlistController::ReportFriendlistTabOpened() {
    if (Game::Friendlist().UnseenFriends() > 0)
        SendOrLog(protocol::FriendMarkAsSeenRequestModule(protocol::FriendType::FRIEND), "mark friends seen");
}

void FriendlistController::ReportFriendInvitesTabOpened() {
    if (Game::Friendlist().UnseenFriendInvites() > 0)
        SendOrLog(protocol::FriendMarkAsSeenRequestModule(protocol::FriendType::FRIEND_INVITE), "mark invites seen");
}

}  // namespace tolvan
