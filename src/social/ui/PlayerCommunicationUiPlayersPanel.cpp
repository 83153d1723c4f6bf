/*
 * Keeps a list of handles to the other players of the scene and an index into it, and redraws the
 * panel from those two. SetPlayerDisplay rebuilds the list; the join and exit events then keep it
 * up to date while the panel is subscribed. The pagination's callbacks change only the index,
 * through SetPlayerIndex. UpdatePlayerDisplay draws the result, taking the farmer from
 * GetSelectedPlayer and the add-friend state from the friend list. Handles can outlive their
 * farmers, so an entry may resolve to null.
 */
#include "social/ui/PlayerCommunicationUiPlayersPanel.h"

#include <algorithm>

#include "avatars/FarmerView.h"
#include "core/Account.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/loca/LocalizableString.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "social/FarmerPortraitGenerator.h"
#include "social/Friendlist.h"
#include "social/FriendlistController.h"
#include "social/ui/PlayerCommunicationPagination.h"

namespace tolvan {

namespace {

protocol::CharacterPartSelectionModule WireAppearance(const FarmerView& farmer) {
    return FarmerPortraitGenerator::AppearanceOf(farmer);
}

bool IsFriend(int64_t playerId) { return Game::Friendlist().IsFriend(playerId); }

bool IsInvited(int64_t playerId) { return Game::Friendlist().HasSentInviteTo(playerId); }

}  // namespace

// The initialiser of the local static does the registration on the first call only, so the method
// may be called repeatedly.
void PlayerCommunicationUiPlayersPanel::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        PlayerCommunicationPagination::RegisterType();
        engine::TypeRegistry::Register<PlayerCommunicationUiPlayersPanel>("Tolvan.PlayerCommunicationUiPlayersPanel")
            .Base<BaseUi>()
            .Field("playerDisplayPanel", &PlayerCommunicationUiPlayersPanel::playerDisplayPanel)
            .Field("noPlayersLabel", &PlayerCommunicationUiPlayersPanel::noPlayersLabel)
            .Field("otherPlayerPortrait", &PlayerCommunicationUiPlayersPanel::otherPlayerPortrait)
            .Field("playerPagination", &PlayerCommunicationUiPlayersPanel::playerPagination)
            .Field("addFriendButton", &PlayerCommunicationUiPlayersPanel::addFriendButton)
            .Field("cantAddPlayerLabel", &PlayerCommunicationUiPlayersPanel::cantAddPlayerLabel)
            .Field("otherPlayerNameText", &PlayerCommunicationUiPlayersPanel::otherPlayerNameText);
        return true;
    }();
    (void)registered;
}

// The callbacks hold a handle to the panel instead of a bare this, so a press that arrives after
// the panel is destroyed does nothing. The paging ones read selectedPlayerIndex at the moment of
// the press and may step to -1 or to the player count; SetPlayerIndex brings either back into
// range.
void PlayerCommunicationUiPlayersPanel::Awake() {
    const engine::Handle<PlayerCommunicationUiPlayersPanel> self(this);
    if (PlayerCommunicationPagination* pagination = playerPagination.Get()) {
        pagination->Setup(
            [self] {
                if (auto* panel = self.Get()) panel->SetPlayerIndex(panel->selectedPlayerIndex - 1);
            },
            [self] {
                if (auto* panel = self.Get()) panel->SetPlayerIndex(panel->selectedPlayerIndex + 1);
            });
    }
    if (TolvanButton* add = addFriendButton.Get()) {
        add->AddListener([self] {
            if (auto* panel = self.Get()) panel->AddOtherPlayerAsFriend();
        });
    }
}

// Each event listened to here has its counterpart in OnUnsubscribe. One added here alone would
// leave the bus calling a panel that has stopped listening.
void PlayerCommunicationUiPlayersPanel::OnSubscribe() {
    Game::EventBus().Listen<TolvanEvent::RemotePlayerJoinedArea>(
        this, &PlayerCommunicationUiPlayersPanel::OnRemotePlayerJoinedArea);
    Game::EventBus().Listen<TolvanEvent::PlayerExitedArea>(this, &PlayerCommunicationUiPlayersPanel::OnPlayerExitedArea);
    Game::EventBus().Listen<TolvanEvent::FriendNew>(this, &PlayerCommunicationUiPlayersPanel::OnFriendNew);
}

void PlayerCommunicationUiPlayersPanel::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::RemotePlayerJoinedArea>(
        this, &PlayerCommunicationUiPlayersPanel::OnRemotePlayerJoinedArea);
    Game::EventBus().Unlisten<TolvanEvent::PlayerExitedArea>(this,
                                                              &PlayerCommunicationUiPlayersPanel::OnPlayerExitedArea);
    Game::EventBus().Unlisten<TolvanEvent::FriendNew>(this, &PlayerCommunicationUiPlayersPanel::OnFriendNew);
}

// The list is built anew on each call, so it also picks up players who came or left while the
// panel was not subscribed. Dead handles and the player's own farmer are left out.
void PlayerCommunicationUiPlayersPanel::SetPlayerDisplay(const FarmerView* farmer) {
    const int64_t own = Game::Account().MyPlayerId;
    otherPlayersInScene.clear();
    for (const auto& player : Game::PlayersInScene()) {
        const FarmerView* view = player.Get();
        if (view != nullptr && view->PlayerId != own) otherPlayersInScene.push_back(player);
    }
    // The index is left as it was here; GetSelectedPlayer fits it to the length of the new list.
    if (farmer == nullptr) {
        UpdatePlayerDisplay();
        return;
    }
    const auto found = std::find_if(otherPlayersInScene.begin(), otherPlayersInScene.end(),
                                    [&](const engine::Handle<FarmerView>& other) { return other.Get() == farmer; });
    // A farmer who is not in the list gives end(), so the index equals the count: with 3 others,
    // SetPlayerIndex(3) wraps to 0 and the first one is shown.
    SetPlayerIndex(static_cast<int>(found - otherPlayersInScene.begin()));
}

// In C++ the remainder keeps the sign of the dividend, hence the added count and the second
// remainder: with 3 players, -1 % 3 is -1, then -1 + 3 = 2. An empty list would mean a division by
// zero, so the index is then stored as given.
void PlayerCommunicationUiPlayersPanel::SetPlayerIndex(int index) {
    const int count = static_cast<int>(otherPlayersInScene.size());
    // Paging wraps around both ways: -1 is the last player.
    selectedPlayerIndex = count > 0 ? ((index % count) + count) % count : index;
    RefreshPagination();
    UpdatePlayerDisplay();
}

void PlayerCommunicationUiPlayersPanel::RefreshPagination() {
    if (PlayerCommunicationPagination* pagination = playerPagination.Get())
        pagination->Set(static_cast<int>(otherPlayersInScene.size()), selectedPlayerIndex);
}

// Wraps again because the list can shrink without the index changing: if index 2 of 3 players is
// selected and one leaves, 2 % 2 selects the first of the two left. Null means an empty list or a
// selected farmer who is gone.
FarmerView* PlayerCommunicationUiPlayersPanel::GetSelectedPlayer() const {
    const int count = static_cast<int>(otherPlayersInScene.size());
    if (count == 0) return nullptr;
    return otherPlayersInScene[((selectedPlayerIndex % count) + count) % count].Get();
}

void PlayerCommunicationUiPlayersPanel::UpdatePlayerDisplay() {
    const auto show = [](auto* part, bool shown) {
        if (part != nullptr) part->gameObject()->SetActive(shown);
    };
    FarmerView* selected = GetSelectedPlayer();
    // Button and label are both hidden directly, since SetAddFriendArea would show one of the two.
    if (selected == nullptr) {
        show(noPlayersLabel.Get(), true);
        if (engine::GameObject* display = playerDisplayPanel.Get()) display->SetActive(false);
        show(addFriendButton.Get(), false);
        show(cantAddPlayerLabel.Get(), false);
        return;
    }
    // Friendship and invites are read again at each redraw, which is why OnFriendNew only has to
    // call this method.
    SetAddFriendArea(IsFriend(selected->PlayerId), IsInvited(selected->PlayerId), selected->PlayerName);
    if (engine::GameObject* display = playerDisplayPanel.Get()) display->SetActive(true);
    show(noPlayersLabel.Get(), false);
    // A player's name is the player's own text, never a key.
    if (TolvanText* name = otherPlayerNameText.Get()) name->SetText(selected->PlayerName);
    if (otherPlayerPortrait)
        Game::FarmerPortraitGenerator().GeneratePortrait(WireAppearance(*selected), otherPlayerPortrait,
                                                         IconSnapshotAlignment::Bottom);
}

// Button and label exclude each other: the button shows for a player who is neither friend nor
// invited, the label otherwise. Friendship decides the text first, so with both flags true the
// label says already friends.
void PlayerCommunicationUiPlayersPanel::SetAddFriendArea(bool isFriend, bool invited, const std::string& playerName) {
    const bool offer = !isFriend && !invited;
    if (TolvanButton* add = addFriendButton.Get()) add->gameObject()->SetActive(offer);
    TolvanText* label = cantAddPlayerLabel.Get();
    if (label == nullptr) return;
    label->gameObject()->SetActive(!offer);
    if (offer) return;
    // Another player's name goes in as that player's text: no markup of it reaches the label.
    label->SetText(LocalizableString(isFriend ? "player_communication.alreadyfriends" : "player_communication.alreadyinvited",
                                     false, "friendname", OutsideText{playerName})
                       .ToString());
}

void PlayerCommunicationUiPlayersPanel::AddOtherPlayerAsFriend() {
    // Looked up again at the press, since the farmer may have gone after the last redraw.
    FarmerView* selected = GetSelectedPlayer();
    if (selected == nullptr) {
        engine::Debug::LogError("AddOtherPlayerAsFriend: You can not add a player because the scene is empty");
        return;
    }
    Game::FriendlistController().AddFriend(selected->PlayerId, selected->PlayerName, WireAppearance(*selected));
    // Shows the invited state at once without asking the friend list, which may not hold the
    // invite yet. The next redraw goes by the friend list again.
    SetAddFriendArea(false, true, selected->PlayerName);
}

// Appending keeps the positions of the players already listed.
void PlayerCommunicationUiPlayersPanel::OnRemotePlayerJoinedArea(const engine::Handle<FarmerView>& farmer) {
    const FarmerView* view = farmer.Get();
    if (view == nullptr || view->PlayerId == Game::Account().MyPlayerId) return;
    otherPlayersInScene.push_back(farmer);
    RefreshPagination();
    UpdatePlayerDisplay();
}

// A null view does not end the method: the farmer may be destroyed by the time the event is
// handled, and the sweep then removes the entry because it resolves to null. With three players
// listed and the second shown at index 1, the second's exit brings the former third to index 1.
void PlayerCommunicationUiPlayersPanel::OnPlayerExitedArea(const engine::Handle<FarmerView>& farmer) {
    const FarmerView* view = farmer.Get();
    if (view != nullptr && view->PlayerId == Game::Account().MyPlayerId) return;
    // The selection index stays: the next player in the list moves into the shown place.
    std::erase_if(otherPlayersInScene, [&](const engine::Handle<FarmerView>& other) {
        return other == farmer || other.Get() == nullptr;
    });
    RefreshPagination();
    UpdatePlayerDisplay();
}

}  // namespace tolvan
