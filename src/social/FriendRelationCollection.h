#pragma once

namespace tolvan {

// Friendship experience totals by player id.
class FriendRelationCollection {
public:
    FriendRelationCollection() = default;
};

}  // namespace tolvan
