// The registry's travel operations hand over to the travel the client installed. Without
// one (a test that never installed the client) the request is logged and dropped.

#include <utility>

#include "core/Game.h"
#include "core/ITravel.h"
#include "engine/app/Log.h"

namespace tolvan {

namespace {

// Returns a reference to the one pointer the program shares, so InstallTravel can assign through
// it. As a function-local static it starts as null and does not depend on the initialisation order
// of other files.
ITravel*& InstalledTravel() {
    static ITravel* travel = nullptr;
    return travel;
}

// Looks the travel up anew for each request, so an installation takes effect from the next call.
// The operation name only serves the log line, for example "Game.TravelToFarm: no travel is
// installed"; callers must test the result for null.
ITravel* Travel(const char* operation) {
    ITravel* travel = InstalledTravel();
    if (travel == nullptr) engine::Debug::LogError(std::string("Game.") + operation + ": no travel is installed");
    return travel;
}

}  // namespace

// Stores the bare pointer without taking ownership: the object has to outlive the calls made
// through it, or be replaced first. Passing null returns to the state where requests are logged
// and dropped.
void Game::InstallTravel(ITravel* travel) { InstalledTravel() = travel; }

// Leaves the lookup to the other overload, so a missing travel is logged once.
void Game::TravelTo(int32_t descId) { TravelTo(descId, false); }

void Game::TravelTo(int32_t descId, bool shouldLeaveGame) {
    if (ITravel* travel = Travel("TravelTo")) travel->TravelTo(descId, shouldLeaveGame);
}

void Game::TravelToFarm() {
    if (ITravel* travel = Travel("TravelToFarm")) travel->TravelToFarm();
}

void Game::TravelToFriendFarm(int64_t playerId) {
    if (ITravel* travel = Travel("TravelToFriendFarm")) travel->TravelToFriendFarm(playerId);
}

void Game::TravelToFriendHouse(int64_t playerId) {
    if (ITravel* travel = Travel("TravelToFriendHouse")) travel->TravelToFriendHouse(playerId);
}

void Game::TravelInviteFriendTo(int32_t descId, int64_t playerId) {
    if (ITravel* travel = Travel("TravelInviteFriendTo")) travel->TravelInviteFriendTo(descId, playerId);
}

void Game::TravelAcceptInviteFriendTo(int32_t adventureGroupDescId, int64_t playerId) {
    if (ITravel* travel = Travel("TravelAcceptInviteFriendTo")) {
        travel->TravelAcceptInviteFriendTo(adventureGroupDescId, playerId);
    }
}

void Game::TravelToSceneGroupSafe(std::shared_ptr<const protocol::IModule> requestModule, int32_t sceneGroupDescId,
                                  const std::string& travelMethod, std::optional<int64_t> friendPlayerId,
                                  bool skipTracking) {
    // The request module is moved on only when a travel exists; otherwise this function's
    // reference to it is released on return.
    if (ITravel* travel = Travel("TravelToSceneGroupSafe")) {
        travel->TravelToSceneGroupSafe(std::move(requestModule), sceneGroupDescId, travelMethod, friendPlayerId,
                                       skipTracking);
    }
}

void Game::TravelToScene(int32_t sceneDescId) {
    if (ITravel* travel = Travel("TravelToScene")) travel->TravelToScene(sceneDescId);
}

void Game::ResetState() {
    if (ITravel* travel = Travel("ResetState")) travel->ResetState();
}

void Game::HideLoadingScreen() {
    if (ITravel* travel = Travel("HideLoadingScreen")) travel->HideLoadingScreen();
}

}  // namespace tolvan
