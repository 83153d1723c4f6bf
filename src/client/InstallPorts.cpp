#include "client/InstallPorts.h"

#include <stdexcept>

#include "avatars/FarmerPossession.h"
#include "avatars/InteractingActors.h"
#include "avatars/OwnFarmerPosition.h"
#include "client/ActorBubbles.h"
#include "client/CurrentSceneOwnership.h"
#include "client/DeepLinkWindows.h"
#include "client/PointerInputTargets.h"
#include "client/AssetLoadingScreen.h"
#include "client/HudLevelUpRewards.h"
#include "client/PlayerLevelWindows.h"
#include "client/QuickRoomChangeTransition.h"
#include "client/RewardFlights.h"
#include "client/SceneHudWindows.h"
#include "client/FrontEndStaticData.h"
#include "client/PlayerExpLevel.h"
#include "client/SceneResolverSources.h"
#include "client/ServerAnnouncementWindow.h"
#include "client/LiveSceneViews.h"
#include "client/SessionTracking.h"
#include "client/TravelSceneRecord.h"
#include "client/WindowManagerParts.h"
#include "client/WindowManagerDelayedActions.h"
#include "client/WorldObjectWindows.h"
#include "client/WorldTapRefusal.h"
#include "world/scene/SceneLevel.h"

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
    static ActorBubbles actorBubbles;
    static InteractingActors interactingActors;
    static OwnFarmerPosition ownFarmerPosition;
    static PointerInputTargets pointerInputTargets;
    static FarmerPossession farmerPossession;
    static SceneLevel sceneLevel;
    static WindowManagerParts windowManagerParts;
    static WorldTapRefusal worldTapRefusal;
    static CurrentSceneOwnership sceneOwnership;
    static WindowManagerDelayedActions delayedActions;
    static AssetLoadingScreen assetLoadingScreen;
    static QuickRoomChangeTransition roomChangeTransition;
    static SceneHudWindows sceneHud;
    static ServerAnnouncementWindow announcementWindow;
    static PlayerLevelWindows playerLevelWindows;
    static RewardFlights rewardFlights;
    static HudLevelUpRewards heldLevelUpRewards;
    static FrontEndStaticData staticData;
    static PlayerExpLevel playerLevel;
    static SessionTracking sessionTracking;
    static LiveSceneViews sceneViews;
    IDeepLinkWindows::Install(&deepLinkWindows);
    ICurrentSceneRecord::Install(&sceneRecord);
    IWorldObjectWindows::Install(&worldObjectWindows);
    IGlobalResolverSources::Install(&resolverSources);
    IActorBubbles::Install(&actorBubbles);
    IInteractingActors::Install(&interactingActors);
    IOwnFarmerPosition::Install(&ownFarmerPosition);
    IPointerInputTargets::Install(&pointerInputTargets);
    IFarmerPossession::Install(&farmerPossession);
    ISceneLevel::Install(&sceneLevel);
    IWindowManagerParts::Install(&windowManagerParts);
    IWorldTapRefusal::Install(&worldTapRefusal);
    ICurrentSceneOwnership::Install(&sceneOwnership);
    IDelayedActions::Install(&delayedActions);
    IAssetLoadingScreen::Install(&assetLoadingScreen);
    IRoomChangeTransition::Install(&roomChangeTransition);
    ISceneHud::Install(&sceneHud);
    IServerAnnouncementWindow::Install(&announcementWindow);
    IPlayerLevelWindows::Install(&playerLevelWindows);
    IRewardFlights::Install(&rewardFlights);
    IHeldLevelUpRewards::Install(&heldLevelUpRewards);
    IStaticData::Install(&staticData);
    IPlayerLevel::Install(&playerLevel);
    ISessionTracking::Install(&sessionTracking);
    ISceneViews::Install(&sceneViews);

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
    NoteIfMissing<IActorBubbles>(missing);
    NoteIfMissing<IInteractingActors>(missing);
    NoteIfMissing<IOwnFarmerPosition>(missing);
    NoteIfMissing<IPointerInputTargets>(missing);
    NoteIfMissing<IFarmerPossession>(missing);
    NoteIfMissing<ISceneLevel>(missing);
    NoteIfMissing<IWindowManagerParts>(missing);
    NoteIfMissing<IWorldTapRefusal>(missing);
    NoteIfMissing<ICurrentSceneOwnership>(missing);
    NoteIfMissing<IDelayedActions>(missing);
    NoteIfMissing<IAssetLoadingScreen>(missing);
    NoteIfMissing<IRoomChangeTransition>(missing);
    NoteIfMissing<ISceneHud>(missing);
    NoteIfMissing<IServerAnnouncementWindow>(missing);
    NoteIfMissing<IPlayerLevelWindows>(missing);
    NoteIfMissing<IRewardFlights>(missing);
    NoteIfMissing<IHeldLevelUpRewards>(missing);
    NoteIfMissing<IStaticData>(missing);
    NoteIfMissing<IPlayerLevel>(missing);
    NoteIfMissing<ISessionTracking>(missing);
    NoteIfMissing<ISceneViews>(missing);
    return missing;
}

}  // namespace tolvan
