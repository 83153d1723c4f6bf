#pragma once

// Scene travel: the travel requests with their safety checks, and the scene-loading
// routine that the server's load-scene answer starts. The routine holds incoming modules
// back, swaps the scene behind the loading screen, resets the scene-bound state and drives
// the four readiness flags. The game calls it through Game::TravelTo... (InstallClient
// installs it there).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/ITravel.h"

namespace tolvan {

class SceneDesc;

class Travel final : public ITravel {
public:
    // The client's one travel.
    static Travel& Instance();

    void TravelTo(int32_t descId, bool shouldLeaveGame) override;
    void TravelToFarm() override;
    void TravelToFriendFarm(int64_t playerId) override;
    void TravelToFriendHouse(int64_t playerId) override;
    void TravelInviteFriendTo(int32_t descId, int64_t playerId) override;
    void TravelAcceptInviteFriendTo(int32_t adventureGroupDescId, int64_t playerId) override;
    void TravelToSceneGroupSafe(std::shared_ptr<const protocol::IModule> requestModule, int32_t sceneGroupDescId,
                                const std::string& travelMethod, std::optional<int64_t> friendPlayerId,
                                bool skipTracking) override;
    void TravelToScene(int32_t sceneDescId) override;
    void ResetState() override;
    void HideLoadingScreen() override;

    // The record of the scene travelled to last; none before the first scene.
    std::shared_ptr<const SceneDesc> CurrentSceneDesc() const { return currentSceneDesc; }

private:
    std::shared_ptr<const SceneDesc> currentSceneDesc;

    // Joins a friend in one of their scenes, from the friend list.
    void JoinFriend(int64_t playerId, int32_t sceneDescId, int32_t sceneGroupDescId);
};

}  // namespace tolvan
