#pragma once

// A travel that only records the scene groups asked for.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <utility>

#include "core/ITravel.h"

namespace tolvan::testing {

class RecordingTravel : public ITravel {
public:
    std::vector<int32_t> travelledTo;
    int farmTrips = 0;
    std::vector<int64_t> friendFarms;
    // Scene group and friend of each invitation.
    std::vector<std::pair<int32_t, int64_t>> invited;
    // Scene group and inviting friend of each accepted invitation.
    std::vector<std::pair<int32_t, int64_t>> accepted;

    void TravelTo(int32_t descId, bool) override { travelledTo.push_back(descId); }
    void TravelToFarm() override { ++farmTrips; }
    void TravelToFriendFarm(int64_t playerId) override { friendFarms.push_back(playerId); }
    void TravelToFriendHouse(int64_t) override {}
    void TravelInviteFriendTo(int32_t descId, int64_t playerId) override { invited.emplace_back(descId, playerId); }
    void TravelAcceptInviteFriendTo(int32_t descId, int64_t playerId) override { accepted.emplace_back(descId, playerId); }
    void TravelToSceneGroupSafe(std::shared_ptr<const protocol::IModule>, int32_t, const std::string&,
                                std::optional<int64_t>, bool) override {}
    void TravelToScene(int32_t) override {}
    void ResetState() override {}
    void HideLoadingScreen() override {}
};

}  // namespace tolvan::testing
