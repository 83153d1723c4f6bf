#pragma once

#include "world/desc/IconDesc.h"

namespace tolvan {

// A record that becomes available at a player level.
class LevelLockedDesc : public IconDesc {
public:
    int32_t levelRequirement = 0;

    virtual bool ShowInLevelUnlockScreen() const { return true; }
};

}  // namespace tolvan
