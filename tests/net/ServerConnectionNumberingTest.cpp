// The connections' numbers count from the first connection of the process, so this case
// has an executable of its own: any other case that made a connection before it would
// move the count.

#include "net/transport/ServerConnection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace tolvan {
namespace {

using ::testing::ElementsAre;

TEST(ServerConnectionNumberingTest, ConnectionsNumberThemselvesFromOneAndTheNewestIsTheInstance) {
    testing::LogCapture log;
    ServerConnection first;
    ServerConnection second;
    EXPECT_EQ(first.GetInstanceIndex(), 1);
    EXPECT_EQ(second.GetInstanceIndex(), 2);
    EXPECT_EQ(ServerConnection::InstanceIndex(), 2);
    EXPECT_EQ(ServerConnection::Instance(), &second);
    first.Disconnect();
    second.Disconnect();
    EXPECT_THAT(log.Messages(engine::LogType::Error), ElementsAre("1: Disconnect called!", "2: Disconnect called!"));
}

}  // namespace
}  // namespace tolvan
