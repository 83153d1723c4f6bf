#pragma once

#include <cstdint>

namespace tolvan {

// The friend, invite and recently-played lists.
class Friendlist {
public:
    Friendlist() = default;

    // A friend changed scene: the list windows refresh (`OnFriendlistUpdated`); neither
    // value is kept.
    void SceneChange(int64_t playerId, int32_t sceneType);
};

}  // namespace tolvan
