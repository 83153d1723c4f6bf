#pragma once

// The head-up display's friend-list button: a tap opens the friend list. The window belongs
// to the social feature, which connects WindowOpener when it registers. Its badge counts the
// friend invites not seen yet, and one more while the referral waits to be discovered.

#include <functional>

#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class NotificationBadge;

class FriendlistButtonUi : public BaseUi {
public:
    // The progression entry of the context tutorial that introduces the referral.
    static constexpr int32_t ReferralIntroducedDescId = 370006;

    static inline std::function<void()> WindowOpener;

    engine::Handle<TolvanButton> friendlistButton;
    engine::Handle<NotificationBadge> badge;

    // Registers "Tolvan.FriendlistButtonUi" (once).
    static void RegisterType();

    void Awake() override;
    void OnDestroy() override;

    void UpdateNotificationBadge();
    static int BadgeValue();

private:
    void OnFriendlistButton();
    void OnSceneSynced();

    bool followsProgression = false;
};

}  // namespace tolvan
