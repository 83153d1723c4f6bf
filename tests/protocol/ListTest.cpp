// Collection fields keep their elements in the module blocks: they behave as vectors, take
// a plain vector's elements, move without copying, and a decoded module's list reuses the
// storage of the last one dropped on the thread.

#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/AllModules.h"
#include "protocol/ModuleCodec.h"

namespace tolvan::protocol {
namespace {

TEST(ListTest, TakesAPlainVectorsElementsAndComparesWithOne) {
    const std::vector<int32_t> ids{4, 8, 15};
    CharacterPartSelectionModule m(MouthConfigModule(), EyeConfigModule(), 1, 2, ids);
    EXPECT_EQ(m.partIds, ids);
    m.partIds = std::vector<int32_t>{16, 23};
    EXPECT_EQ(m.partIds, (std::vector<int32_t>{16, 23}));
    EXPECT_FALSE(m.partIds == ids);
    const std::vector<int32_t> out(m.partIds.begin(), m.partIds.end());
    EXPECT_EQ(out, (std::vector<int32_t>{16, 23}));
}

TEST(ListTest, MovingAModuleMovesItsListsStorage) {
    PathModule path;
    path.points = {Vector3fModule(1, 2, 3), Vector3fModule(4, 5, 6)};
    const Vector3fModule* storage = path.points.data();
    PathModule moved(std::move(path));
    EXPECT_EQ(moved.points.data(), storage);
    EXPECT_EQ(moved.points.size(), 2u);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kRecycled = false;
#else
constexpr bool kRecycled = true;
#endif
#else
constexpr bool kRecycled = true;
#endif

TEST(ListTest, ADecodedListReusesTheStorageOfTheLastOneDropped) {
    if (!kRecycled) GTEST_SKIP() << "under AddressSanitizer every block goes straight back";
    RunPathActivityModule walk;
    walk.path->points = {Vector3fModule(0.5f, 0.25f, 1.0f), Vector3fModule(1.5f, 0.25f, 2.0f)};
    const std::vector<uint8_t> frame = encodeModule(walk);
    auto first = decodeModule(frame);
    ASSERT_NE(first, nullptr);
    const void* storage = static_cast<RunPathActivityModule&>(*first).path->points.data();
    first.reset();
    auto second = decodeModule(frame);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(static_cast<RunPathActivityModule&>(*second).path->points.data(), storage);
    EXPECT_TRUE(second->equals(walk));
}

}  // namespace
}  // namespace tolvan::protocol
