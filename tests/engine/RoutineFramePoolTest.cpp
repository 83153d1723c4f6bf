// Storage of routine frames: blocks come back front to back whatever order they were freed in.

#include <algorithm>
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "BlockTestSupport.h"
#include "engine/time/internal/RoutineFramePool.h"

namespace tolvan::engine::testing {
namespace {

TEST(RoutineFramePoolTest, FreedBlocksAreReusedLowestAddressFirst) {
    RoutineFramePool& pool = RoutineFramePool::Get();
    constexpr std::size_t kSize = 200;
    std::vector<char*> blocks;
    for (int i = 0; i < 64; ++i) blocks.push_back(static_cast<char*>(pool.Allocate(kSize)));
    // Freed in a strided order, as when the routines of many hosts end host by host.
    for (std::size_t stride = 0; stride < 8; ++stride) {
        for (std::size_t i = stride; i < blocks.size(); i += 8) pool.Free(blocks[i], kSize);
    }
    std::vector<char*> again;
    for (std::size_t i = 0; i < blocks.size(); ++i) again.push_back(static_cast<char*>(pool.Allocate(kSize)));
    EXPECT_TRUE(std::is_sorted(again.begin(), again.end()));
    std::vector<char*> sorted = blocks;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(again, sorted) << "every freed block is handed out again before new memory";
    for (char* block : again) pool.Free(block, kSize);
}

TEST(RoutineFramePoolTest, BlocksFreedBetweenAllocationsKeepTheLowestFirstOrder) {
    RoutineFramePool& pool = RoutineFramePool::Get();
    constexpr std::size_t kSize = 300;
    std::vector<char*> blocks;
    for (int i = 0; i < 96; ++i) blocks.push_back(static_cast<char*>(pool.Allocate(kSize)));
    // Most go back, one allocation orders them, then a few more go back highest first: the
    // few join the order one by one, the many all at once; either way the order holds.
    for (std::size_t i = 0; i + 4 < blocks.size(); ++i) pool.Free(blocks[i], kSize);
    char* const lowest = static_cast<char*>(pool.Allocate(kSize));
    EXPECT_EQ(lowest, *std::min_element(blocks.begin(), blocks.end() - 4));
    for (std::size_t i = blocks.size(); i-- > blocks.size() - 4;) pool.Free(blocks[i], kSize);
    pool.Free(lowest, kSize);
    std::vector<char*> again;
    for (std::size_t i = 0; i < blocks.size(); ++i) again.push_back(static_cast<char*>(pool.Allocate(kSize)));
    std::vector<char*> sorted = blocks;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(again, sorted);
    for (char* block : again) pool.Free(block, kSize);
}

TEST(RoutineFramePoolTest, BlocksFreedWhileABatchIsHandedOutTakeTheirPlaceInTheOrder) {
    RoutineFramePool& pool = RoutineFramePool::Get();
    constexpr std::size_t kSize = 400;
    std::vector<char*> blocks;
    for (int i = 0; i < 320; ++i) blocks.push_back(static_cast<char*>(pool.Allocate(kSize)));
    std::sort(blocks.begin(), blocks.end());
    // A whole batch from several chunks goes back (a teardown), the spawn after it starts
    // taking them, and two of the first taken go back while the rest of the batch waits.
    for (std::size_t i = blocks.size(); i-- > 0;) pool.Free(blocks[(i * 37) % blocks.size()], kSize);
    std::vector<char*> taken;
    for (int i = 0; i < 4; ++i) taken.push_back(static_cast<char*>(pool.Allocate(kSize)));
    EXPECT_EQ(taken, std::vector<char*>(blocks.begin(), blocks.begin() + 4));
    pool.Free(blocks[2], kSize);
    pool.Free(blocks[0], kSize);
    std::vector<char*> expected{blocks[0], blocks[2]};
    expected.insert(expected.end(), blocks.begin() + 4, blocks.end());
    std::vector<char*> again;
    for (std::size_t i = 0; i < expected.size(); ++i) again.push_back(static_cast<char*>(pool.Allocate(kSize)));
    EXPECT_EQ(again, expected) << "the blocks freed late come before the rest of the batch";
    for (char* block : again) pool.Free(block, kSize);
    pool.Free(blocks[1], kSize);
    pool.Free(blocks[3], kSize);
}

TEST(RoutineFramePoolTest, ABatchFreedWhileTheLastIsHandedOutJoinsItInOneOrder) {
    RoutineFramePool& pool = RoutineFramePool::Get();
    constexpr std::size_t kSize = 500;
    std::vector<char*> blocks;
    for (int i = 0; i < 600; ++i) blocks.push_back(static_cast<char*>(pool.Allocate(kSize)));
    std::sort(blocks.begin(), blocks.end());
    // A teardown, a spawn that takes most of it, then the spawned go again (a second
    // teardown) before the first batch is handed out: more entries than were ever carved
    // pass through the list, and every block still comes out once, lowest first.
    for (std::size_t i = 0; i < blocks.size(); ++i) pool.Free(blocks[(i * 53) % blocks.size()], kSize);
    std::vector<char*> spawned;
    for (int i = 0; i < 450; ++i) spawned.push_back(static_cast<char*>(pool.Allocate(kSize)));
    EXPECT_EQ(spawned, std::vector<char*>(blocks.begin(), blocks.begin() + 450));
    for (std::size_t i = spawned.size(); i-- > 0;) pool.Free(spawned[(i * 31) % spawned.size()], kSize);
    std::vector<char*> again;
    for (std::size_t i = 0; i < blocks.size(); ++i) again.push_back(static_cast<char*>(pool.Allocate(kSize)));
    EXPECT_EQ(again, blocks);
    char* const fresh = static_cast<char*>(pool.Allocate(kSize));
    EXPECT_EQ(std::find(blocks.begin(), blocks.end(), fresh), blocks.end()) << "no block is handed out twice";
    pool.Free(fresh, kSize);
    for (char* block : again) pool.Free(block, kSize);
}

TEST(RoutineFramePoolTest, BlocksHoldTheirWholeSizeApartFromEachOther) {
    RoutineFramePool& pool = RoutineFramePool::Get();
    struct Case {
        std::size_t size;
    };
    // A size on a class boundary, between two, the largest pooled one and one past it.
    for (const Case c : {Case{32}, Case{33}, Case{1024}, Case{1025}, Case{4096}}) {
        SCOPED_TRACE(c.size);
        const std::vector<unsigned char*> blocks =
            FillApart([&pool](std::size_t size) { return pool.Allocate(size); }, c.size, 20);
        for (unsigned char* block : blocks) pool.Free(block, c.size);
    }
}

TEST(RoutineFramePoolTest, ABatchFreedInReverseComesBackInAddressOrder) {
    RoutineFramePool& pool = RoutineFramePool::Get();
    // The smallest size: a batch that fills several chunks and every word of their bitmaps.
    constexpr std::size_t kSize = 32;
    constexpr std::size_t kCount = 5000;
    std::vector<char*> blocks;
    for (std::size_t i = 0; i < kCount; ++i) blocks.push_back(static_cast<char*>(pool.Allocate(kSize)));
    std::vector<char*> sorted = blocks;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "no block is handed out twice";
    for (std::size_t i = blocks.size(); i-- > 0;) pool.Free(blocks[i], kSize);
    std::vector<char*> again;
    for (std::size_t i = 0; i < kCount; ++i) again.push_back(static_cast<char*>(pool.Allocate(kSize)));
    EXPECT_EQ(again, sorted);
    for (char* block : again) pool.Free(block, kSize);
}

TEST(RoutineFramePoolTest, AFreedBlockIsHandedOutOnlyForItsOwnSize) {
    RoutineFramePool& pool = RoutineFramePool::Get();
    // Neighbouring sizes, and one of the same class as the first.
    constexpr std::size_t kSmall = 64;
    constexpr std::size_t kSameClass = 33;
    constexpr std::size_t kLarger = 96;
    std::vector<char*> small;
    for (int i = 0; i < 300; ++i) small.push_back(static_cast<char*>(pool.Allocate(kSmall)));
    for (char* block : small) pool.Free(block, kSmall);
    std::vector<char*> larger;
    for (int i = 0; i < 300; ++i) larger.push_back(static_cast<char*>(pool.Allocate(kLarger)));
    for (char* block : larger) {
        EXPECT_EQ(std::find(small.begin(), small.end(), block), small.end()) << "a larger size took a smaller block";
    }
    std::vector<char*> again;
    for (int i = 0; i < 300; ++i) again.push_back(static_cast<char*>(pool.Allocate(kSameClass)));
    std::sort(small.begin(), small.end());
    EXPECT_EQ(again, small) << "a size of the same class takes the freed blocks, lowest first";
    for (char* block : again) pool.Free(block, kSameClass);
    for (char* block : larger) pool.Free(block, kLarger);
}

#if defined(__SANITIZE_ADDRESS__)
TEST(RoutineFramePoolDeathTest, AFreedBlockThatIsReadIsCaught) {
    RoutineFramePool& pool = RoutineFramePool::Get();
    EXPECT_DEATH(
        {
            auto* block = static_cast<volatile char*>(pool.Allocate(128));
            pool.Free(const_cast<char*>(block), 128);
            [[maybe_unused]] const char read = block[5];
        },
        "use-after-poison");
}

TEST(RoutineFramePoolDeathTest, ABlockFreedTwiceIsCaught) {
    RoutineFramePool& pool = RoutineFramePool::Get();
    EXPECT_DEATH(
        {
            void* block = pool.Allocate(128);
            pool.Free(block, 128);
            pool.Free(block, 128);
        },
        "freed twice");
}
#else
TEST(RoutineFramePoolTest, ABlockFreedTwiceIsHandedOutOnce) {
    RoutineFramePool& pool = RoutineFramePool::Get();
    void* block = pool.Allocate(128);
    pool.Free(block, 128);
    pool.Free(block, 128);
    void* first = pool.Allocate(128);
    void* second = pool.Allocate(128);
    EXPECT_NE(first, second);
    pool.Free(first, 128);
    pool.Free(second, 128);
}
#endif

}  // namespace
}  // namespace tolvan::engine::testing
