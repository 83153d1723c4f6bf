#pragma once

// A list of daily-login rewards with a claim button: claiming closes the list and then the
// daily-login window it was opened over, which claims the day.

#include <vector>

#include "engine/math/Transform.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/widgets/IconTextUi.h"
#include "world/desc/DescAmount.h"

namespace tolvan {

class DailyLoginUi;

class DailyLoginRewardPopupUi : public BasePopup {
public:
    static constexpr int IconWidth = 194;
    static constexpr int IconHeight = 180;

    engine::Handle<TolvanButton> claimButton;
    engine::Handle<engine::Transform> list;
    // The entry template, a deactivated child of the list.
    engine::Handle<IconTextUi> rewardProtoype;

    // Registers "Tolvan.DailyLoginRewardPopupUi" (once).
    static void RegisterType();

    // An entry per reward: its icon, and its amount for exchangeable kinds, else its name.
    // A reward whose record is unknown is logged and left out.
    void Setup(const std::vector<DescAmount>& rewards, DailyLoginUi* window);

protected:
    void OnCreate() override;
    void OnCloseAnimationFinished() override;

private:
    void Claim();

    engine::Handle<DailyLoginUi> window;
};

}  // namespace tolvan
