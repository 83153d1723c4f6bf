#pragma once

// A player as the server lists it among friends, invites and recent players.

#include <cstdint>
#include <string>

#include "protocol/FriendModule.h"

namespace tolvan::testing {

inline protocol::FriendModule FriendRecord(int64_t id, const std::string& name, int32_t level,
                                           protocol::FriendModule::State state, int64_t lastSeen = 0,
                                           protocol::SceneType scene = protocol::SceneType::FARM) {
    protocol::FriendModule record;
    record.playerId = id;
    record.name = name;
    record.level = level;
    record.state = state;
    record.timestamp = lastSeen;
    record.sceneType = scene;
    return record;
}

}  // namespace tolvan::testing
