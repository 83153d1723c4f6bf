/*
 * Hooks the client's features, manager construction, travel, tracking functions and ports into the
 * registry layer. The ports come last, and a missing one throws out of InstallClient.
 */
#include "client/InstallClient.h"

#include "client/Features.h"
#include "client/InstallPorts.h"
#include "client/Travel.h"
#include "core/Game.h"
#include "core/TravelServices.h"
#include "services/analytics/Tracking.h"
// The managers' headers, made by the build from the third column of core/GameManagers.h.
#include "client/GameManagerIncludes.h"

namespace tolvan {

namespace {

void BuildManagers(Game::ManagerSlots& slots) {
#define TOLVAN_MAKE_MANAGER(Accessor, Type, Header) slots.Make<::tolvan::Type>(Game::ManagerId::Accessor, #Type);
    TOLVAN_GAME_MANAGERS(TOLVAN_MAKE_MANAGER)
#undef TOLVAN_MAKE_MANAGER
}

}  // namespace

void InstallClient() {
    InstallFeatures();
    // Only the function is handed over here. The managers are built when Game first needs its
    // registry, so this must run before they are used.
    Game::InstallManagerBuilder(&BuildManagers);
    Game::InstallTravel(&Travel::Instance());
    TravelServices& travel = TravelServices::Instance();
    travel.TrackTravel = &Tracking::TrackTravelLocation;
    travel.TrackSceneLoadDuration = &Tracking::TrackSceneLoadDuration;
    InstallPorts();
}

}  // namespace tolvan
