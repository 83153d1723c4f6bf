#pragma once

// The world objects' windows with nothing behind them: every popup answers that it did not
// open. A test derives from it and records the one window it looks at.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "world/views/IWorldObjectWindows.h"

namespace tolvan::testing {

struct StubWorldObjectWindows : IWorldObjectWindows {
    std::function<void()> ConfirmExpansionSpend(FarmExpansionView&, const Price&, std::function<void()>,
                                                std::function<void()>, std::function<void()>) override {
        return {};
    }
    bool ExpansionSubstitution(FarmExpansionView&, const Price&, int, std::function<void()>) override { return false; }
    bool ExpansionLevelRequired(FarmExpansionView&, int32_t, std::function<void()>) override { return false; }
    bool ExpansionWorldText(FarmExpansionView&, const std::string&, std::function<void()>) override { return false; }
    bool DoorLockedPopup(RoomViewDoor&, const std::string&, const std::string&, const std::string&,
                         std::function<void()>) override {
        return false;
    }
    engine::GameObject* TravelPostBubble(MatchmakeTravelPost&) override { return nullptr; }
    bool OpenMatchmakingFriendlist(int32_t, bool, std::optional<bool>, engine::Transform*) override { return false; }
};

}  // namespace tolvan::testing
