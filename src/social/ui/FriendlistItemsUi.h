#pragma once

// The rows of the friend list window, one kind per list: every kind shows the player's
// name, level and when last seen, and offers its list's actions. The rows never change a
// list themselves: every action is a request, and the server's answer refills the list.

#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "protocol/FriendModule.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class FriendlistBaseItemUi : public BaseUi {
public:
    engine::Handle<TolvanText> playerNameText;
    engine::Handle<TolvanText> playerLevelText;
    engine::Handle<engine::Image> onlineStatusImage;
    engine::Handle<TolvanText> lastPlayedText;
    int64_t FriendPlayerId = 0;

    static void RegisterType();

    virtual void SetContent(const protocol::FriendModule& friendBase);
    // "online", or how long ago the player was last seen.
    static std::string LastPlayed(const protocol::FriendModule& friendBase);
    static std::string GetTimePassedSince(int64_t serverTime);
};

class FriendlistFriendsItemUi : public FriendlistBaseItemUi {
public:
    engine::Handle<TolvanButton> btnVisitFriendFarm;
    engine::Handle<TolvanButton> btnGift;
    engine::Handle<engine::GameObject> giftCheckmark;
    int64_t friendId = 0;

    static void RegisterType();

    void SetContent(const protocol::FriendModule& friendBase) override;
    void UpdateGiftButton();

private:
    void SendGift();
};

class FriendlistRequestItemUi : public FriendlistBaseItemUi {
public:
    engine::Handle<TolvanButton> btnDecline;
    engine::Handle<TolvanButton> btnAccept;

    static void RegisterType();

    void SetContent(const protocol::FriendModule& friendBase) override;
};

class FriendlistFindPlayerItemUi : public FriendlistBaseItemUi {
public:
    engine::Handle<TolvanButton> btnRequestFriendship;
    engine::Handle<TolvanText> InvitationSentTextField;

    static void RegisterType();

    using FriendlistBaseItemUi::SetContent;
    // The request button while the player is neither a friend nor asked already; the
    // "invitation sent" text while asked and not a friend yet.
    void SetContent(const protocol::FriendModule& friendBase, bool isFriends, bool requestSent);
};

class FriendlistRecentlyItemUi : public FriendlistBaseItemUi {
public:
    engine::Handle<TolvanButton> btnInviteFriend;

    static void RegisterType();

    void SetContent(const protocol::FriendModule& friendBase) override;
    void SetInvitationSent(bool sent);
};

}  // namespace tolvan
