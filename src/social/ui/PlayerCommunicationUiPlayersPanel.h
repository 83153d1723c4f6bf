#pragma once

// The players half of the communication panel: one other player of the scene at a time,
// with the name and head portrait, paging through the others, and the offer to add the
// shown player as a friend unless the two are friends already or an invite is open.

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class FarmerView;
class PlayerCommunicationPagination;

class PlayerCommunicationUiPlayersPanel : public BaseUi {
public:
    engine::Handle<engine::GameObject> playerDisplayPanel;
    engine::Handle<TolvanText> noPlayersLabel;
    engine::Handle<engine::Image> otherPlayerPortrait;
    engine::Handle<PlayerCommunicationPagination> playerPagination;
    engine::Handle<TolvanButton> addFriendButton;
    engine::Handle<TolvanText> cantAddPlayerLabel;
    engine::Handle<TolvanText> otherPlayerNameText;
    int selectedPlayerIndex = 0;
    std::vector<engine::Handle<FarmerView>> otherPlayersInScene;

    static void RegisterType();

    // Rebuilds the list of the others; shows that farmer, or the one selected before.
    void SetPlayerDisplay(const FarmerView* farmer);
    void SetPlayerIndex(int index);
    void UpdatePlayerDisplay();
    FarmerView* GetSelectedPlayer() const;
    void AddOtherPlayerAsFriend();

protected:
    void Awake() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void SetAddFriendArea(bool isFriend, bool invited, const std::string& playerName);
    void OnRemotePlayerJoinedArea(const engine::Handle<FarmerView>& farmer);
    void OnPlayerExitedArea(const engine::Handle<FarmerView>& farmer);
    void OnFriendNew() { UpdatePlayerDisplay(); }
    void RefreshPagination();
};

}  // namespace tolvan
