#pragma once

// What every row of the friend list window shows of a player: the head portrait, the name,
// the level, whether online and when last seen. The kinds of row add their list's actions;
// a row never changes a list itself: every action is a request, and the server's answer
// refills the list.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "protocol/FriendModule.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class FriendlistBaseItemUi : public BaseUi {
public:
    engine::Handle<engine::Image> characterPortraitImage;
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
    // The appearance to ask with for that player: an empty one when the server sent none.
    static const protocol::CharacterPartSelectionModule& AppearanceOf(const protocol::FriendModule& player);

protected:
    // The button runs that action and nothing it ran for an earlier entry.
    static void Bind(const engine::Handle<TolvanButton>& handle, std::function<void()> action);
};

}  // namespace tolvan
