#include "client/InstallPorts.h"

#include <stdexcept>

#include "client/DeepLinkWindows.h"
#include "client/LiveSceneViews.h"
#include "client/SceneResolverSources.h"
#include "client/SessionTracking.h"
#include "client/TravelSceneRecord.h"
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
    static SessionTracking sessionTracking;
    static LiveSceneViews sceneViews;
    IDeepLinkWindows::Install(&deepLinkWindows);
    ICurrentSceneRecord::Install(&sceneRecord);
    IWorldObjectWindows::Install(&worldObjectWindows);
    IGlobalResolverSources::Install(&resolverSources);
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
    NoteIfMissing<ISessionTracking>(missing);
    NoteIfMissing<ISceneViews>(missing);
    return missing;
}

}  // namespace tolvan
