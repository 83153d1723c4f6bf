#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>

#include "net/transport/ModuleQueue.h"
#include "protocol/TimeResponseModule.h"

namespace tolvan {
namespace {

std::unique_ptr<protocol::IModule> Numbered(std::int64_t n) {
    return std::make_unique<protocol::TimeResponseModule>(n, n);
}

std::int64_t NumberOf(const std::unique_ptr<protocol::IModule>& module) {
    return static_cast<const protocol::TimeResponseModule&>(*module).serverTime;
}

// Arrival order survives the ring wrapping around and growing while it holds modules at
// every offset: runs of pushes and pops of different lengths, checked against a deque.
TEST(ModuleQueueTest, KeepsArrivalOrderThroughWrapsAndGrowth) {
    struct Step {
        int push;
        int pop;
    };
    const Step steps[] = {{1, 1}, {63, 10}, {20, 50}, {200, 30}, {5, 180}, {1000, 999}, {700, 0}, {0, 719}};
    ModuleQueue queue;
    std::deque<std::int64_t> expected;
    std::int64_t next = 0;
    for (const Step& step : steps) {
        for (int i = 0; i < step.push; ++i) {
            queue.push_back(Numbered(next));
            expected.push_back(next++);
        }
        for (int i = 0; i < step.pop; ++i) {
            ASSERT_FALSE(queue.empty());
            EXPECT_EQ(NumberOf(queue.pop_front()), expected.front());
            expected.pop_front();
        }
        ASSERT_EQ(queue.size(), expected.size());
    }
    EXPECT_TRUE(queue.empty());
}

TEST(ModuleQueueTest, ClearReleasesWaitingModulesAndStartsAgain) {
    ModuleQueue queue;
    for (int i = 0; i < 100; ++i) queue.push_back(Numbered(i));
    for (int i = 0; i < 30; ++i) queue.pop_front();
    queue.clear();
    EXPECT_TRUE(queue.empty());
    queue.push_back(Numbered(7));
    queue.push_back(Numbered(8));
    EXPECT_EQ(NumberOf(queue.pop_front()), 7);
    EXPECT_EQ(NumberOf(queue.pop_front()), 8);
    EXPECT_EQ(queue.size(), 0u);
}

// The queue owns what waits in it: a queue let go with modules inside releases them (the
// leak checker of the sanitized build sees one it does not), one that grew included.
TEST(ModuleQueueTest, AQueueLetGoReleasesWhatWaits) {
    for (int waiting : {1, 64, 65, 300}) {
        ModuleQueue queue;
        for (int i = 0; i < waiting + 5; ++i) queue.push_back(Numbered(i));
        for (int i = 0; i < 5; ++i) queue.pop_front();
        EXPECT_EQ(queue.size(), static_cast<std::size_t>(waiting));
    }
}

}  // namespace
}  // namespace tolvan
