#pragma once

// Scene travel as the Game registry hands it over: the requests that ask the server for a
// scene change, and the scene change the server's answer starts. The client's Travel
// implements it and installs itself (Game::InstallTravel); the registry's TravelTo...
// operations are the names the game calls.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tolvan {

namespace protocol {
class IModule;
}

class ITravel {
public:
    virtual ~ITravel() = default;

    virtual void TravelTo(int32_t descId, bool shouldLeaveGame) = 0;
    virtual void TravelToFarm() = 0;
    virtual void TravelToFriendFarm(int64_t playerId) = 0;
    virtual void TravelToFriendHouse(int64_t playerId) = 0;
    virtual void TravelInviteFriendTo(int32_t descId, int64_t playerId) = 0;
    virtual void TravelAcceptInviteFriendTo(int32_t adventureGroupDescId, int64_t playerId) = 0;
    virtual void TravelToSceneGroupSafe(std::shared_ptr<const protocol::IModule> requestModule,
                                        int32_t sceneGroupDescId, const std::string& travelMethod,
                                        std::optional<int64_t> friendPlayerId, bool skipTracking) = 0;
    virtual void TravelToScene(int32_t sceneDescId) = 0;
    virtual void ResetState() = 0;
    virtual void HideLoadingScreen() = 0;
};

}  // namespace tolvan
