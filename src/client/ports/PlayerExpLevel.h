#pragma once

// The player's level as the experience model on Game counts it.

#include "economy/records/IPlayerLevel.h"

namespace tolvan {

class PlayerExpLevel final : public IPlayerLevel {
public:
    int32_t Level() const override;
};

}  // namespace tolvan
