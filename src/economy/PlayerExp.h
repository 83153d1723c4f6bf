#pragma once

// The player's experience and level. While the own farm reloads for a timed event the
// level-up window is held back until the next scene sync.

#include <cstdint>

#include "core/EventPayload.h"
#include "core/Flag.h"
#include "protocol/PlayerExpGainedResponseModule.h"
#include "protocol/PlayerExpResponseModule.h"

namespace tolvan {

class PlayerExp {
public:
    PlayerExp();
    ~PlayerExp();
    PlayerExp(const PlayerExp&) = delete;
    PlayerExp& operator=(const PlayerExp&) = delete;

    // Takes the total experience of the server's record (its level field is not read),
    // sets the loaded flag. An empty experience record is logged and changes nothing.
    void UpdateData(const protocol::PlayerExpResponseModule& response);
    // Adds the gained amount to the total.
    void OnExpGained(const protocol::PlayerExpGainedResponseModule& response);

    int32_t Experience = 0;

    Flag IsLoaded;
    Flag isLevelUpUiAllowed;

private:
    void OnLoadingFarmForEvent(const EventPayload& data);
    void OnSceneSynced(const EventPayload& data);
};

}  // namespace tolvan
