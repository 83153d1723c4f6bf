#pragma once

namespace tolvan {

// Sends the friend actions; it holds no state.
class FriendlistController {
public:
    FriendlistController() = default;
};

}  // namespace tolvan
