#pragma once

// The level-up rewards the head-up display's currency and energy panels hold back.

#include "economy/ui/IHeldLevelUpRewards.h"

namespace tolvan {

class HudLevelUpRewards final : public IHeldLevelUpRewards {
public:
    void ReleaseHeldLevelUpRewards() override;
};

}  // namespace tolvan
