#pragma once

// Puts the poll of the client's I/O context (platform::IoService::Main) into the running
// frame loop's network step, so every socket event arrives on the main thread at the
// same point of each frame.

namespace tolvan::engine {
class Player;
}

namespace tolvan {

class NetworkPoll {
public:
    // Once per player: on Player::Current(), if it has not got the poll yet.
    static void EnsureInstalled();
    static void Install(engine::Player& player);
    static bool IsInstalled(const engine::Player& player);
};

}  // namespace tolvan
