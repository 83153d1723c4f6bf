#include "client/InstallPorts.h"

#include <stdexcept>

#include "client/AssetLoadingScreen.h"
#include "client/DeepLinkWindows.h"
#include "client/HudLevelUpRewards.h"
#include "client/PlayerLevelWindows.h"
#include "client/QuickRoomChangeTransition.h"
#include "client/RewardFlights.h"
#include "client/SceneHudWindows.h"
#include "client/SceneResolverSources.h"
#include "client/ServerAnnouncementWindow.h"
#include "client/TravelSceneRecord.h"
#include "client/WindowManagerDelayedActions.h"
#include "client/WorldObjectWindows.h"

namespace tolvan {

namespace {

template <typename Interface>
void NoteIfMissing(std::vector<std::string>& missing) {
    if (Interface::Installed() == nullptr) missing.emplace_back(Interface::PortName);
}

}  // namespace

void InstallPorts() {
    static DeepLinkWindows deepLinkWindows;
    static TravelSceneRecord sceneRecord;
    static WorldObjectWindows worldObjectWindows;
    static SceneResolverSources resolverSources;
    static WindowManagerDelayedActions delayedActions;
    static AssetLoadingScreen assetLoadingScreen;
    static QuickRoomChangeTransition roomChangeTransition;
    static SceneHudWindows sceneHud;
    static ServerAnnouncementWindow announcementWindow;
    static PlayerLevelWindows playerLevelWindows;
    static RewardFlights rewardFlights;
    static HudLevelUpRewards heldLevelUpRewards;
    IDeepLinkWindows::Install(&deepLinkWindows);
    ICurrentSceneRecord::Install(&sceneRecord);
    IWorldObjectWindows::Install(&worldObjectWindows);
    IGlobalResolverSources::Install(&resolverSources);
    IDelayedActions::Install(&delayedActions);
    IAssetLoadingScreen::Install(&assetLoadingScreen);
    IRoomChangeTransition::Install(&roomChangeTransition);
    ISceneHud::Install(&sceneHud);
    IServerAnnouncementWindow::Install(&announcementWindow);
    IPlayerLevelWindows::Install(&playerLevelWindows);
    IRewardFlights::Install(&rewardFlights);
    IHeldLevelUpRewards::Install(&heldLevelUpRewards);

    const std::vector<std::string> missing = MissingPorts();
    if (missing.empty()) return;
    std::string names;
    for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
    throw std::logic_error("InstallPorts: the client starts only with every port installed; missing: " + names);
}

std::vector<std::string> MissingPorts() {
    std::vector<std::string> missing;
    NoteIfMissing<IDeepLinkWindows>(missing);
    NoteIfMissing<ICurrentSceneRecord>(missing);
    NoteIfMissing<IWorldObjectWindows>(missing);
    NoteIfMissing<IGlobalResolverSources>(missing);
    NoteIfMissing<IDelayedActions>(missing);
    NoteIfMissing<IAssetLoadingScreen>(missing);
    NoteIfMissing<IRoomChangeTransition>(missing);
    NoteIfMissing<ISceneHud>(missing);
    NoteIfMissing<IServerAnnouncementWindow>(missing);
    NoteIfMissing<IPlayerLevelWindows>(missing);
    NoteIfMissing<IRewardFlights>(missing);
    NoteIfMissing<IHeldLevelUpRewards>(missing);
    return missing;
}

}  // namespace tolvan
