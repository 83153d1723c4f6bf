#pragma once

#include <cstdint>
#include <map>

#include "protocol/ExpeditionUpdateResponseModule.h"

namespace tolvan {

// The expeditions the server reported, by expedition desc id.
class Expeditions {
public:
    Expeditions() = default;

    // Replaces the expedition with that desc id; posts `OnExpeditionsUpdate`.
    void Update(const protocol::ExpeditionUpdateResponseModule& message);

    // The desc id of the known expedition whose scene group is the given one; -1 (with an
    // error log) when none matches. Known: reported by the server and in the design data.
    int32_t GetExpeditionDescId(int32_t sceneGroupDescId) const;

    // The last state the server sent for each expedition, by expedition desc id.
    std::map<int32_t, protocol::ExpeditionUpdateResponseModule> ExpeditionData;
};

}  // namespace tolvan
