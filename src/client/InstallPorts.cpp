/*
 * Gives each interface of the lower layers the one client object that implements it, then checks
 * that none was left empty. The objects are function-local statics, so they are built on the first
 * call and outlive it, and the interfaces hold plain pointers to them. The check asks the
 * interfaces themselves instead of trusting the list of installs, and a gap ends in an exception.
 * A new port therefore needs three entries: its static object, its Install call and its line in
 * MissingPorts.
 */
#include "client/InstallPorts.h"

#include <stdexcept>

#include "avatars/FarmerPossession.h"
#include "avatars/InteractingActors.h"
#include "avatars/OwnFarmerPosition.h"
#include "avatars/SwapperCopyDresser.h"
#include "buildings/placement/BuildingPlacementMode.h"
#include "buildings/placement/PlacementGridSource.h"
#include "client/ports/ActorBubbles.h"
#include "client/ports/CurrentSceneOwnership.h"
#include "client/ports/DeepLinkWindows.h"
#include "client/ports/PointerInputTargets.h"
#include "client/ports/OwnFarmerPoses.h"
#include "client/ports/PlayerRelations.h"
#include "client/ports/FarmOwners.h"
#include "client/ports/AssetLoadingScreen.h"
#include "client/ports/CameraRigContext.h"
#include "client/ports/HudLevelUpRewards.h"
#include "client/ports/PlayerLevelWindows.h"
#include "client/ports/QuickRoomChangeTransition.h"
#include "client/ports/DailyLoginWindow.h"
#include "client/ports/RewardFlights.h"
#include "client/ports/SceneHudWindows.h"
#include "client/ports/SceneMood.h"
#include "client/ports/FrontEndStaticData.h"
#include "client/ports/PlayerExpLevel.h"
#include "client/ports/SceneResolverSources.h"
#include "client/ports/ServerAnnouncementWindow.h"
#include "client/ports/LiveSceneViews.h"
#include "client/ports/SessionTracking.h"
#include "client/ports/ShopPopups.h"
#include "client/ports/BuildMenuWindow.h"
#include "client/ports/RoomDecorationWindow.h"
#include "client/ports/RoomNamePopup.h"
#include "client/ports/TravelSceneRecord.h"
#include "client/ports/WindowManagerParts.h"
#include "client/ports/WindowManagerDelayedActions.h"
#include "client/ports/ObjectDragging.h"
#include "client/ports/UiSoundPlayer.h"
#include "client/ports/WorldObjectWindows.h"
#include "client/ports/WorldTapRefusal.h"
#include "world/scene/SceneLevel.h"

namespace tolvan {

namespace {

// Works on the interface type alone: it needs a static Installed() that returns null while nothing
// is set, and a PortName to report. The name is added only for an empty port, so the list keeps
// the order of the calls in MissingPorts.
template <typename Interface>
void NoteIfMissing(std::vector<std::string>& missing) {
    if (Interface::Installed() == nullptr) missing.emplace_back(Interface::PortName);
}

}  // namespace

void InstallPorts() {
    // Static because the interfaces keep the addresses after this function returns; plain locals
    // would leave them dangling. A second call skips the construction and installs the same
    // addresses again, so no state held in these objects is lost. This whole group is constructed
    // before the first Install below, so on the first call a constructor here can't count on a
    // port that this function installs.
    static DeepLinkWindows deepLinkWindows;
    static TravelSceneRecord sceneRecord;
    static WorldObjectWindows worldObjectWindows;
    static SceneResolverSources resolverSources;
    static ActorBubbles actorBubbles;
    static InteractingActors interactingActors;
    static OwnFarmerPosition ownFarmerPosition;
    static PointerInputTargets pointerInputTargets;
    static OwnFarmerPoses ownFarmerPoses;
    static PlayerRelations playerRelations;
    static FarmOwners farmOwners;
    static CameraRigContext cameraRigContext;
    static FarmerPossession farmerPossession;
    static SceneLevel sceneLevel;
    static WindowManagerParts windowManagerParts;
    static WorldTapRefusal worldTapRefusal;
    static ObjectDragging objectDragging;
    static CurrentSceneOwnership sceneOwnership;
    static WindowManagerDelayedActions delayedActions;
    static AssetLoadingScreen assetLoadingScreen;
    static QuickRoomChangeTransition roomChangeTransition;
    static SceneHudWindows sceneHud;
    static SceneMood sceneMood;
    static ServerAnnouncementWindow announcementWindow;
    static PlayerLevelWindows playerLevelWindows;
    static RewardFlights rewardFlights;
    static DailyLoginWindow dailyLoginWindow;
    static UiSoundPlayer uiSounds;
    static HudLevelUpRewards heldLevelUpRewards;
    static FrontEndStaticData staticData;
    static PlayerExpLevel playerLevel;
    static SessionTracking sessionTracking;
    static LiveSceneViews sceneViews;
    static SwapperCopyDresser copyDresser;
    static ShopPopups shopPopups;
    // The interface name and the class name don't always match, for example IGlobalResolverSources
    // is served by SceneResolverSources and IHeldLevelUpRewards by HudLevelUpRewards. Look for the
    // interface when tracing a call from a lower layer to its implementation.
    IDeepLinkWindows::Install(&deepLinkWindows);
    ICurrentSceneRecord::Install(&sceneRecord);
    IWorldObjectWindows::Install(&worldObjectWindows);
    IGlobalResolverSources::Install(&resolverSources);
    IActorBubbles::Install(&actorBubbles);
    IInteractingActors::Install(&interactingActors);
    IOwnFarmerPosition::Install(&ownFarmerPosition);
    IPointerInputTargets::Install(&pointerInputTargets);
    IOwnFarmerPoses::Install(&ownFarmerPoses);
    IPlayerRelations::Install(&playerRelations);
    IFarmOwners::Install(&farmOwners);
    ICameraRigContext::Install(&cameraRigContext);
    IFarmerPossession::Install(&farmerPossession);
    ISceneLevel::Install(&sceneLevel);
    IWindowManagerParts::Install(&windowManagerParts);
    IWorldTapRefusal::Install(&worldTapRefusal);
    IObjectDragging::Install(&objectDragging);
    ICurrentSceneOwnership::Install(&sceneOwnership);
    IDelayedActions::Install(&delayedActions);
    IAssetLoadingScreen::Install(&assetLoadingScreen);
    IRoomChangeTransition::Install(&roomChangeTransition);
    ISceneHud::Install(&sceneHud);
    ISceneMood::Install(&sceneMood);
    IServerAnnouncementWindow::Install(&announcementWindow);
    IPlayerLevelWindows::Install(&playerLevelWindows);
    IRewardFlights::Install(&rewardFlights);
    // A second registration that belongs to the same class but isn't a port of its own, so the
    // check at the end doesn't notice when this call is dropped.
    RewardFlights::InstallRewardOrigins();
    IDailyLoginWindow::Install(&dailyLoginWindow);
    IUiSounds::Install(&uiSounds);
    IHeldLevelUpRewards::Install(&heldLevelUpRewards);
    IStaticData::Install(&staticData);
    IPlayerLevel::Install(&playerLevel);
    ISessionTracking::Install(&sessionTracking);
    ISceneViews::Install(&sceneViews);
    ICopyDresser::Install(&copyDresser);
    // From here on most objects are declared right before their Install call. They are constructed
    // after the ports above are in place, and moving them up into the first group would change
    // that order on the first call.
    static PlacementGridSource placementGridSource;
    IPlacementGridSource::Install(&placementGridSource);
    static BuildingPlacementMode placementMode;
    IBuildingPlacementMode::Install(&placementMode);
    IShopPopups::Install(&shopPopups);
    static BuildMenuWindow buildMenuWindow;
    IBuildMenuWindow::Install(&buildMenuWindow);
    static RoomDecorationWindow roomDecorationWindow;
    IRoomDecorationWindow::Install(&roomDecorationWindow);
    static RoomNamePopup roomNamePopup;
    IRoomNamePopup::Install(&roomNamePopup);

    // Runs after the last Install, since a port filled later would be reported as missing. The
    // earlier installs are not undone when this throws; the ports that were filled stay filled.
    const std::vector<std::string> missing = MissingPorts();
    if (missing.empty()) return;
    std::string names;
    // The separator goes in front of each name but the first, because names is still empty then.
    // Two missing ports A and B give "A, B", and a single one gives "A" without a comma.
    // Collecting them all first lets one failed start name every gap at once.
    for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
    throw std::logic_error("InstallPorts: the client starts only with every port installed; missing: " + names);
}

// Can be called at any time and changes nothing: before InstallPorts it returns the name of each
// port still empty, afterwards an empty list. Only the interfaces listed here are looked at, so a
// port without a line below could stay empty unnoticed. The order of the lines matters only for
// the order of the names in the message.
std::vector<std::string> MissingPorts() {
    std::vector<std::string> missing;
    NoteIfMissing<IDeepLinkWindows>(missing);
    NoteIfMissing<IPlacementGridSource>(missing);
    NoteIfMissing<IBuildingPlacementMode>(missing);
    NoteIfMissing<ICurrentSceneRecord>(missing);
    NoteIfMissing<IWorldObjectWindows>(missing);
    NoteIfMissing<IGlobalResolverSources>(missing);
    NoteIfMissing<IActorBubbles>(missing);
    NoteIfMissing<IInteractingActors>(missing);
    NoteIfMissing<ICopyDresser>(missing);
    NoteIfMissing<IOwnFarmerPosition>(missing);
    NoteIfMissing<IPointerInputTargets>(missing);
    NoteIfMissing<IOwnFarmerPoses>(missing);
    NoteIfMissing<IPlayerRelations>(missing);
    NoteIfMissing<IFarmOwners>(missing);
    NoteIfMissing<ICameraRigContext>(missing);
    NoteIfMissing<IFarmerPossession>(missing);
    NoteIfMissing<ISceneLevel>(missing);
    NoteIfMissing<IWindowManagerParts>(missing);
    NoteIfMissing<IWorldTapRefusal>(missing);
    NoteIfMissing<IObjectDragging>(missing);
    NoteIfMissing<ICurrentSceneOwnership>(missing);
    NoteIfMissing<IDelayedActions>(missing);
    NoteIfMissing<IAssetLoadingScreen>(missing);
    NoteIfMissing<IRoomChangeTransition>(missing);
    NoteIfMissing<ISceneHud>(missing);
    NoteIfMissing<ISceneMood>(missing);
    NoteIfMissing<IServerAnnouncementWindow>(missing);
    NoteIfMissing<IPlayerLevelWindows>(missing);
    NoteIfMissing<IRewardFlights>(missing);
    NoteIfMissing<IDailyLoginWindow>(missing);
    NoteIfMissing<IUiSounds>(missing);
    NoteIfMissing<IHeldLevelUpRewards>(missing);
    NoteIfMissing<IStaticData>(missing);
    NoteIfMissing<IPlayerLevel>(missing);
    NoteIfMissing<ISessionTracking>(missing);
    NoteIfMissing<ISceneViews>(missing);
    NoteIfMissing<IShopPopups>(missing);
    NoteIfMissing<IBuildMenuWindow>(missing);
    NoteIfMissing<IRoomDecorationWindow>(missing);
    NoteIfMissing<IRoomNamePopup>(missing);
    return missing;
}

}  // namespace tolvan
