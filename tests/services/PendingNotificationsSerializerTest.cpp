// "notifications.bin": the exact layout, the round trip, and damaged or hostile files
// that restore nothing and never crash.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "services/notifications/AndroidGameNotification.h"
#include "services/notifications/PendingNotificationsSerializer.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace tolvan {
namespace {

std::shared_ptr<IGameNotification> Create() { return std::make_shared<AndroidGameNotification>(); }

std::shared_ptr<IGameNotification> Sample() {
    auto n = Create();
    n->SetId(7);
    n->SetTitle("Hi");
    n->SetBody("");
    n->SetGroup("CropsReady");
    n->SetDeliveryTime(0);  // 1970-01-01 00:00 UTC
    return n;
}

class PendingNotificationsSerializerTest : public ::testing::Test {
protected:
    PendingNotificationsSerializerTest() : clock(std::make_shared<engine::ManualClock>()), player(clock) {
        clock->SetLocalUtcOffsetMinutes(60);
    }
    std::shared_ptr<engine::ManualClock> clock;
    engine::Player player;
};

TEST_F(PendingNotificationsSerializerTest, WritesTheExactLayout) {
    const std::vector<std::uint8_t> bytes = PendingNotificationsSerializer::Encode({Sample()});
    // 1970-01-01 01:00 local in ticks since year 1: 621355968000000000 + 36000000000.
    const uint64_t ticks = 621355968000000000ULL + 36000000000ULL;
    std::vector<std::uint8_t> expected{0, 1, 0, 0, 0, 1, 7, 0, 0, 0, 2, 'H', 'i', 0, 0, 10};
    for (char c : std::string("CropsReady")) expected.push_back(static_cast<std::uint8_t>(c));
    expected.push_back(0);
    for (int i = 0; i < 8; ++i) expected.push_back(static_cast<std::uint8_t>(ticks >> (8 * i)));
    EXPECT_EQ(bytes, expected);
}

TEST_F(PendingNotificationsSerializerTest, ARoundTripKeepsEveryField) {
    testing::TempFolder folder;
    PendingNotificationsSerializer serializer(folder.Path() / "notifications.bin");
    auto n = Sample();
    n->SetBadgeNumber(3);
    n->SetTitle(std::string(300, 'x'));  // a length of two 7-bit groups
    n->SetDeliveryTime(1767225600000);
    ASSERT_TRUE(serializer.Serialize({n, Sample()}));
    EXPECT_FALSE(std::filesystem::exists(engine::Files::TempPathFor(serializer.File())));
    const auto loaded = serializer.Deserialize(&Create);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0]->Id(), 7);
    EXPECT_EQ(loaded[0]->Title(), std::string(300, 'x'));
    EXPECT_EQ(loaded[0]->BadgeNumber(), 3);
    EXPECT_EQ(loaded[0]->Group(), "CropsReady");
    EXPECT_EQ(loaded[0]->DeliveryTime(), 1767225600000);
    EXPECT_FALSE(loaded[1]->BadgeNumber());
}

TEST_F(PendingNotificationsSerializerTest, DamagedFilesRestoreNothing) {
    const std::vector<std::uint8_t> good = PendingNotificationsSerializer::Encode({Sample()});
    auto with = [&good](std::size_t at, std::uint8_t value) {
        auto bytes = good;
        bytes[at] = value;
        return bytes;
    };
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const std::vector<Case> cases{
        {"empty", {}},
        {"truncated", std::vector<std::uint8_t>(good.begin(), good.end() - 3)},
        {"unknown version", with(0, 1)},
        {"count far beyond the file", with(4, 0x7f)},
        {"negative count", with(4, 0x80)},
        {"text longer than the file", with(10, 0x7f)},
        {"boolean neither 0 nor 1", with(5, 2)},
        {"trailing bytes",
         [&good] {
             auto bytes = good;
             bytes.push_back(0);
             return bytes;
         }()},
    };
    testing::TempFolder folder;
    PendingNotificationsSerializer serializer(folder.Path() / "notifications.bin");
    for (const Case& c : cases) {
        testing::LogCapture log;
        ASSERT_TRUE(engine::Files::WriteAtomic(serializer.File(), c.bytes));
        EXPECT_TRUE(serializer.Deserialize(&Create).empty()) << c.name;
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "no notification is restored")) << c.name;
    }
    std::filesystem::remove(serializer.File());
    testing::LogCapture log;
    EXPECT_TRUE(serializer.Deserialize(&Create).empty());
    EXPECT_TRUE(log.Entries().empty()) << "a missing file is nothing to restore";
}

}  // namespace
}  // namespace tolvan
