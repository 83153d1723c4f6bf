// The client installs every interface through which a lower layer reaches a higher one; a
// port left empty is named, and reaching it is a logged error rather than a crash.

#include "client/InstallPorts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/loca/IGlobalResolverSources.h"
#include "engine/app/Log.h"
#include "net/ISceneViews.h"
#include "net/ISessionTracking.h"
#include "services/audio/ICurrentSceneRecord.h"
#include "services/analytics/IDeepLinkWindows.h"
#include "support/LogCapture.h"
#include "support/ScopedPort.h"
#include "world/views/IWorldObjectWindows.h"

namespace tolvan {
namespace {

struct PortCase {
    const char* name;
    std::function<const void*()> installed;
};

// Every port interface, written out independently of the client's list.
const std::vector<PortCase> kPorts = {
    {"IDeepLinkWindows", [] { return static_cast<const void*>(IDeepLinkWindows::Installed()); }},
    {"ICurrentSceneRecord", [] { return static_cast<const void*>(ICurrentSceneRecord::Installed()); }},
    {"IWorldObjectWindows", [] { return static_cast<const void*>(IWorldObjectWindows::Installed()); }},
    {"IGlobalResolverSources", [] { return static_cast<const void*>(IGlobalResolverSources::Installed()); }},
    {"ISessionTracking", [] { return static_cast<const void*>(ISessionTracking::Installed()); }},
    {"ISceneViews", [] { return static_cast<const void*>(ISceneViews::Installed()); }},
};

TEST(InstallPortsTest, TheClientInstallsEveryPort) {
    // The test main has run InstallClient.
    for (const PortCase& port : kPorts) EXPECT_NE(port.installed(), nullptr) << port.name;
    EXPECT_TRUE(MissingPorts().empty());
}

TEST(InstallPortsTest, InstallingAgainKeepsTheSameImplementations) {
    std::vector<const void*> before;
    for (const PortCase& port : kPorts) before.push_back(port.installed());
    InstallPorts();
    for (std::size_t i = 0; i < kPorts.size(); ++i) EXPECT_EQ(kPorts[i].installed(), before[i]) << kPorts[i].name;
}

TEST(InstallPortsTest, AnEmptyPortIsNamedAndReachingItIsALoggedError) {
    testing::ScopedPort<IDeepLinkWindows> emptied(nullptr);
    EXPECT_EQ(MissingPorts(), std::vector<std::string>{"IDeepLinkWindows"});
    testing::LogCapture log;
    EXPECT_EQ(IDeepLinkWindows::Reach("HandleDeepLinkDestinations"), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "HandleDeepLinkDestinations: no IDeepLinkWindows is installed"));
}

}  // namespace
}  // namespace tolvan
