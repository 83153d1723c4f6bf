// The client installs every interface through which a lower layer reaches a higher one; a
// port left empty is named, and reaching it is a logged error rather than a crash.

#include "client/InstallPorts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "avatars/IActorBubbles.h"
#include "core/IDelayedActions.h"
#include "core/loca/IGlobalResolverSources.h"
#include "economy/IPlayerLevelWindows.h"
#include "economy/IRewardFlights.h"
#include "ui/kernel/ICopyDresser.h"
#include "ui/kernel/IUiSounds.h"
#include "economy/ui/IHeldLevelUpRewards.h"
#include "economy/records/IPlayerLevel.h"
#include "engine/app/Log.h"
#include "render/IOwnFarmerPosition.h"
#include "render/IPointerInputTargets.h"
#include "net/IServerAnnouncementWindow.h"
#include "net/ISceneViews.h"
#include "net/ISessionTracking.h"
#include "services/audio/ICurrentSceneRecord.h"
#include "services/analytics/IDeepLinkWindows.h"
#include "support/LogCapture.h"
#include "support/ScopedPort.h"
#include "ui/kernel/IWindowManagerParts.h"
#include "ui/kernel/IWorldTapRefusal.h"
#include "ui/widgets/ICurrentSceneOwnership.h"
#include "world/views/IFarmerPossession.h"
#include "world/views/IInteractingActors.h"
#include "world/views/ISceneLevel.h"
#include "world/assets/IAssetLoadingScreen.h"
#include "world/scene/IRoomChangeTransition.h"
#include "world/views/ISceneHud.h"
#include "world/views/ISceneMood.h"
#include "world/desc/IStaticData.h"
#include "world/views/IWorldObjectWindows.h"

namespace tolvan {
namespace {

// One port under test: the name to print on failure and a way to read what is installed at the
// moment.
struct PortCase {
    // For IDeepLinkWindows this is also the exact text that MissingPorts and the logged error use.
    const char* name;
    // A function rather than a stored pointer, because kPorts is initialised before main and so
    // before InstallClient has filled the ports. Each call reads the current state, which lets the
    // same table serve before and after a second install. The result is a const void pointer so
    // that unrelated interfaces fit in one list; it is only compared, never used to call anything.
    std::function<const void*()> installed;
};

// Every port interface, written out independently of the client's list.
const std::vector<PortCase> kPorts = {
    {"IDeepLinkWindows", [] { return static_cast<const void*>(IDeepLinkWindows::Installed()); }},
    {"ICurrentSceneRecord", [] { return static_cast<const void*>(ICurrentSceneRecord::Installed()); }},
    {"IWorldObjectWindows", [] { return static_cast<const void*>(IWorldObjectWindows::Installed()); }},
    {"IGlobalResolverSources", [] { return static_cast<const void*>(IGlobalResolverSources::Installed()); }},
    {"IActorBubbles", [] { return static_cast<const void*>(IActorBubbles::Installed()); }},
    {"IInteractingActors", [] { return static_cast<const void*>(IInteractingActors::Installed()); }},
    {"IOwnFarmerPosition", [] { return static_cast<const void*>(IOwnFarmerPosition::Installed()); }},
    {"IPointerInputTargets", [] { return static_cast<const void*>(IPointerInputTargets::Installed()); }},
    {"IFarmerPossession", [] { return static_cast<const void*>(IFarmerPossession::Installed()); }},
    {"ISceneLevel", [] { return static_cast<const void*>(ISceneLevel::Installed()); }},
    {"IWindowManagerParts", [] { return static_cast<const void*>(IWindowManagerParts::Installed()); }},
    {"IWorldTapRefusal", [] { return static_cast<const void*>(IWorldTapRefusal::Installed()); }},
    {"ICurrentSceneOwnership", [] { return static_cast<const void*>(ICurrentSceneOwnership::Installed()); }},
    {"IDelayedActions", [] { return static_cast<const void*>(IDelayedActions::Installed()); }},
    {"IAssetLoadingScreen", [] { return static_cast<const void*>(IAssetLoadingScreen::Installed()); }},
    {"IRoomChangeTransition", [] { return static_cast<const void*>(IRoomChangeTransition::Installed()); }},
    {"ISceneHud", [] { return static_cast<const void*>(ISceneHud::Installed()); }},
    {"ISceneMood", [] { return static_cast<const void*>(ISceneMood::Installed()); }},
    {"IServerAnnouncementWindow", [] { return static_cast<const void*>(IServerAnnouncementWindow::Installed()); }},
    {"IPlayerLevelWindows", [] { return static_cast<const void*>(IPlayerLevelWindows::Installed()); }},
    {"IRewardFlights", [] { return static_cast<const void*>(IRewardFlights::Installed()); }},
    {"IUiSounds", [] { return static_cast<const void*>(IUiSounds::Installed()); }},
    {"IHeldLevelUpRewards", [] { return static_cast<const void*>(IHeldLevelUpRewards::Installed()); }},
    {"IStaticData", [] { return static_cast<const void*>(IStaticData::Installed()); }},
    {"IPlayerLevel", [] { return static_cast<const void*>(IPlayerLevel::Installed()); }},
    {"ISessionTracking", [] { return static_cast<const void*>(ISessionTracking::Installed()); }},
    {"ISceneViews", [] { return static_cast<const void*>(ISceneViews::Installed()); }},
    {"ICopyDresser", [] { return static_cast<const void*>(ICopyDresser::Installed()); }},
};

// Checks from two sides. The loop goes through the list in this test, and MissingPorts goes by the
// client's own account. A port that the client forgot to both list and install is caught by the
// loop; one that the client lists but leaves empty is caught by the second check, even if kPorts
// lacks it. A new port therefore belongs in kPorts too.
TEST(InstallPortsTest, TheClientInstallsEveryPort) {
    // The test main has run InstallClient.
    for (const PortCase& port : kPorts) EXPECT_NE(port.installed(), nullptr) << port.name;
    // The loop uses expectations, so every empty port is named before this line is reached.
    EXPECT_TRUE(MissingPorts().empty());
}

// Compares addresses, since a port refilled with a new object would still pass a plain null check.
// Anything holding a pointer from the first install relies on that object staying in place.
TEST(InstallPortsTest, InstallingAgainKeepsTheSameImplementations) {
    std::vector<const void*> before;
    // Copies the pointers out now; calling installed() after the second install would give only
    // the new state.
    for (const PortCase& port : kPorts) before.push_back(port.installed());
    // This is the repeated call, as the test main has already installed the client once.
    InstallPorts();
    // Index i means the same port in both lists, because before was filled by walking kPorts in
    // order.
    for (std::size_t i = 0; i < kPorts.size(); ++i) EXPECT_EQ(kPorts[i].installed(), before[i]) << kPorts[i].name;
}

// Empties a single port and looks at it in two ways: through the list of missing ports and through
// a caller that tries to reach it.
TEST(InstallPortsTest, AnEmptyPortIsNamedAndReachingItIsALoggedError) {
    testing::ScopedPort<IDeepLinkWindows> emptied(nullptr);
    // Compares the whole vector, so the test also fails if some other port is empty at this point.
    EXPECT_EQ(MissingPorts(), std::vector<std::string>{"IDeepLinkWindows"});
    // Created before Reach is called, because the error is logged inside that call.
    testing::LogCapture log;
    // Reach returns null for an empty port after logging, so a caller has to test the result
    // before using it. The argument is the caller's own name and serves only to label the message
    // here.
    EXPECT_EQ(IDeepLinkWindows::Reach("HandleDeepLinkDestinations"), nullptr);
    // The line is made of the caller's name followed by the interface's name, so it tells both who
    // needed the port and which one is empty.
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "HandleDeepLinkDestinations: no IDeepLinkWindows is installed"));
}

}  // namespace
}  // namespace tolvan
