#include "net/transport/NetworkPoll.h"

#include <memory>

#include "engine/time/Player.h"
#include "platform/IoService.h"

namespace tolvan {

namespace {

struct Installed {
    const engine::Player* player = nullptr;
};

Installed& State() {
    static Installed state;
    return state;
}

// Lives as long as the player keeps the callback: when the player ends, its callbacks go
// and the record goes with them, so a later player at the same address installs anew.
struct InstalledMark {
    const engine::Player* player;
    ~InstalledMark() {
        if (State().player == player) State().player = nullptr;
    }
};

}  // namespace

void NetworkPoll::EnsureInstalled() {
    if (engine::Player* player = engine::Player::Current()) Install(*player);
}

void NetworkPoll::Install(engine::Player& player) {
    if (IsInstalled(player)) return;
    auto mark = std::make_shared<InstalledMark>();
    mark->player = &player;
    State().player = &player;
    player.AddPhaseCallback(engine::FramePhase::NetworkPoll, [mark] { platform::PollNetwork(); });
}

bool NetworkPoll::IsInstalled(const engine::Player& player) { return State().player == &player; }

}  // namespace tolvan
