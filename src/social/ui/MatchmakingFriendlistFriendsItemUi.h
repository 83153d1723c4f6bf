#pragma once

// One friend in the list of friends to take along to a scene group: name, what the friend
// is doing (or that the friend's level is too low for the destination) and the invite button.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "protocol/FriendModule.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class MatchmakingFriendlistFriendsItemUi : public BaseUi {
public:
    engine::Handle<TolvanText> nameText;
    engine::Handle<TolvanText> lastPlayedText;
    engine::Handle<TolvanButton> btnInviteFriend;
    // Whether the friend already did the destination's daily map quest.
    engine::Handle<engine::GameObject> dailyQuestIndicator;
    engine::Handle<engine::GameObject> dailyQuestCheckmark;
    engine::Color dailyQuestCompletedColor = engine::Color::white;
    engine::Color dailyQuestNotCompletedColor = engine::Color::white;
    engine::Handle<engine::Image> dailyQuestCalendarImage;

    // Registers "Tolvan.MatchmakingFriendlistFriendsItemUi" (once).
    static void RegisterType();

    // The text key under the name: the level requirement, the last visit or where the friend is.
    static std::string GetMessage(const protocol::FriendModule& friendBase, bool isUnlocked);

    void SetContent(const protocol::FriendModule& friendBase, int32_t sceneGroupDescId,
                    std::function<void()> onInviteButton);

    void UpdateDailyQuestStatus(bool isQuestCompleted);

    int64_t FriendPlayerId() const { return friendPlayerId; }

private:
    int64_t friendPlayerId = 0;
};

}  // namespace tolvan
