#pragma once

// The player's experience and level. While the own farm reloads for a timed event the
// level-up window is held back until the next scene sync.

#include "core/EventPayload.h"
#include "core/Flag.h"

namespace tolvan {

class PlayerExp {
public:
    PlayerExp();
    ~PlayerExp();
    PlayerExp(const PlayerExp&) = delete;
    PlayerExp& operator=(const PlayerExp&) = delete;

    Flag IsLoaded;
    Flag isLevelUpUiAllowed;

private:
    void OnLoadingFarmForEvent(const EventPayload& data);
    void OnSceneSynced(const EventPayload& data);
};

}  // namespace tolvan
