#pragma once

// The head-up button that opens the achievements window; its badge shows while something
// can be claimed. A single counter reaching its target turns the badge on; only a full
// list that leaves nothing claimable turns it off.

#include <cstdint>

#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class NotificationBadge;
class TolvanButton;

class AchievementsHudButton : public BaseUi {
public:
    engine::Handle<TolvanButton> button;
    engine::Handle<NotificationBadge> badge;

    // Registers "Tolvan.AchievementsHudButton" (once).
    static void RegisterType();

    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnAchievementsUpdated();
    void OnAchievementsSingleUpdate(const int32_t& descId);
    void SetBadge(int value);
};

}  // namespace tolvan
