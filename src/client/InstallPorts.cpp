#include "client/InstallPorts.h"

#include <stdexcept>

#include "avatars/FarmerPossession.h"
#include "avatars/InteractingActors.h"
#include "avatars/OwnFarmerPosition.h"
#include "client/ActorBubbles.h"
#include "client/CurrentSceneOwnership.h"
#include "client/DeepLinkWindows.h"
#include "client/PointerInputTargets.h"
#include "client/SceneResolverSources.h"
#include "client/TravelSceneRecord.h"
#include "client/WindowManagerParts.h"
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
    return missing;
}

}  // namespace tolvan
