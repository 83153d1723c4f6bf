// "notifications.bin": the exact layout, the round trip, and damaged or hostile files
// that restore nothing and never crash.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "services/notifications/AndroidGameNotification.h"
#include "services/notifications/NotificationTime.h"
#include "services/notifications/PendingNotificationsSerializer.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace tolvan {
namespace {

// Checks how a list of notifications becomes bytes and comes back. Sample supplies one fixed
// notification, whose encoding the layout, version and damage tests compare or alter byte by byte,
// while Create is the factory the reader uses to make the restored objects. Delivery times are
// stored as local ticks, so the fixture sets a manual clock to one hour ahead of UTC to keep the
// bytes the same on any machine. File tests work in a temporary folder.
std::shared_ptr<IGameNotification> Create() { return std::make_shared<AndroidGameNotification>(); }

// The body is an empty text and the badge number stays unset. Changing a field here can move the
// byte positions that DamagedFilesRestoreNothing edits.
std::shared_ptr<IGameNotification> Sample() {
    auto n = Create();
    n->SetId(7);
    n->SetTitle("Hi");
    n->SetBody("");
    n->SetGroup("CropsReady");
    n->SetDeliveryTime(NotificationTime::FromUnixMillis(0));  // 1970-01-01 00:00 UTC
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
    // Byte 0 is the version, bytes 1 to 4 the count 1 with its low byte first, byte 5 the flag
    // before the id, and bytes 6 to 9 the id 7. Byte 10 is the title's length; the last number is
    // the group's length, 10.
    std::vector<std::uint8_t> expected{0, 1, 0, 0, 0, 1, 7, 0, 0, 0, 2, 'H', 'i', 0, 0, 10};
    for (char c : std::string("CropsReady")) expected.push_back(static_cast<std::uint8_t>(c));
    expected.push_back(0);
    // Shifting by 0, 8, up to 56 bits gives the ticks low byte first, whatever the machine's byte
    // order.
    for (int i = 0; i < 8; ++i) expected.push_back(static_cast<std::uint8_t>(ticks >> (8 * i)));
    EXPECT_EQ(bytes, expected);
}

TEST_F(PendingNotificationsSerializerTest, ARoundTripKeepsEveryField) {
    testing::TempFolder folder;
    PendingNotificationsSerializer serializer(folder.Path() / "notifications.bin");
    auto n = Sample();
    n->SetBadgeNumber(3);
    // 300 is 2 * 128 + 44, so the length takes the bytes 0xAC and 0x02.
    n->SetTitle(std::string(300, 'x'));  // a length of two 7-bit groups
    // One tick is 100 ns, so 1234 ticks are 0.1234 ms, which whole milliseconds would lose.
    n->SetDeliveryTime(NotificationTime::FromUnixMillis(1767225600000) + 1234);  // and a fraction of a ms
    ASSERT_TRUE(serializer.Serialize({n, Sample()}));
    EXPECT_FALSE(std::filesystem::exists(engine::Files::TempPathFor(serializer.File())));
    const auto loaded = serializer.Deserialize(&Create);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0]->Id(), 7);
    EXPECT_EQ(loaded[0]->Title(), std::string(300, 'x'));
    EXPECT_EQ(loaded[0]->BadgeNumber(), 3);
    EXPECT_EQ(loaded[0]->Group(), "CropsReady");
    EXPECT_EQ(loaded[0]->DeliveryTime(), NotificationTime::FromUnixMillis(1767225600000) + 1234);
    EXPECT_FALSE(loaded[1]->BadgeNumber());
}

TEST_F(PendingNotificationsSerializerTest, AnotherVersionByteIsReadPastAndKeepsTheReminders) {
    std::vector<std::uint8_t> bytes = PendingNotificationsSerializer::Encode({Sample()});
    bytes[0] = 3;
    const auto loaded = PendingNotificationsSerializer::Decode(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &Create);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->size(), 1u);
    EXPECT_EQ((*loaded)[0]->Id(), 7);
}

TEST_F(PendingNotificationsSerializerTest, LocalTimeUsesTheOffsetInForceAtTheDeliveryTime) {
    // Summer time starts an hour from now: a reminder due after it is written at +2 h.
    const int64_t change = clock->UtcNowMilliseconds() + 3600000;
    // The offset goes from +1 h to +2 h at the change. Local times skip an hour there, so the way
    // back to UTC has a single answer for both reminders.
    clock->SetLocalUtcOffsetChange(change, 120);
    const int64_t before = NotificationTime::FromUnixMillis(change - 60000);
    const int64_t after = NotificationTime::FromUnixMillis(change + 60000);
    const int64_t hour = NotificationTime::FromMillisSpan(3600000);
    EXPECT_EQ(PendingNotificationsSerializer::ToLocalTicks(before), before + hour);
    EXPECT_EQ(PendingNotificationsSerializer::ToLocalTicks(after), after + 2 * hour);
    for (int64_t utc : {before, after})
        EXPECT_EQ(PendingNotificationsSerializer::FromLocalTicks(PendingNotificationsSerializer::ToLocalTicks(utc)), utc);
}

TEST(PendingNotificationsDeviceClockTest, TheRealClockTakesTheZoneRuleAtEachInstant) {
    const char* old = std::getenv("TZ");
    // Copied because setenv may overwrite the text that getenv points to.
    const std::string saved = old != nullptr ? old : "";
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    engine::RealClock clock;
    const int winter = clock.LocalUtcOffsetMinutesAt(1767225600000);  // 2026-01-01
    const int summer = clock.LocalUtcOffsetMinutesAt(1782864000000);  // 2026-07-01
    // A TZ that was not set is removed again, since an empty value is not the same as none.
    if (old != nullptr) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
    tzset();
    EXPECT_EQ(winter, 60);
    EXPECT_EQ(summer, 120);
}

TEST_F(PendingNotificationsSerializerTest, DamagedFilesRestoreNothing) {
    const std::vector<std::uint8_t> good = PendingNotificationsSerializer::Encode({Sample()});
    // Index 4 is the count's high byte: 0x7f makes the count 2130706433 and 0x80 makes it
    // negative. Index 10 is the title's length, where 127 exceeds the 24 bytes that follow.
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
        {"count far beyond the file", with(4, 0x7f)},
        {"negative count", with(4, 0x80)},
        {"text longer than the file", with(10, 0x7f)},
        {"length beyond 32 bits", [&good] {
             // The title's length as five 7-bit groups whose top group carries bit 32.
             auto bytes = good;
             bytes.erase(bytes.begin() + 10, bytes.begin() + 13);
             // The 0x10 in the fifth group is bit 4 + 28 = 32, so the length is 4294967298. Cut to
             // 32 bits it would read as 2 and pass for a short title.
             const std::vector<std::uint8_t> length{0x82, 0x80, 0x80, 0x80, 0x10};
             bytes.insert(bytes.begin() + 10, length.begin(), length.end());
             return bytes;
         }()},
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
        // A new capture for each case, so the error from an earlier file cannot satisfy a later
        // check.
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
