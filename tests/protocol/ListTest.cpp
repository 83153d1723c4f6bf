// Collection fields keep their elements in the module blocks: they behave as vectors, take
// a plain vector's elements, move without copying, and a decoded module's list reuses the
// storage of the last one dropped on the thread. A list read into a module holds exactly
// the elements on the wire, whatever it held and whatever storage it had.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/AllModules.h"
#include "protocol/DecodeError.h"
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

// Reads frame's module into m, as a receiver that keeps its modules does.
void readInto(IModule& m, const std::vector<uint8_t>& frame) {
    BigEndianBinaryReader reader(frame);
    ASSERT_EQ(reader.ReadInt16(), m.getLibcomModuleId());
    m.read(reader);
    EXPECT_EQ(reader.remaining(), 0u);
}

TEST(ListTest, ReadingIntoAModuleGivesExactlyTheElementsOnTheWire) {
    struct Case {
        const char* name;
        std::size_t held, room, sent;
    };
    const Case cases[] = {
        {"more held than sent", 6, 6, 2},
        {"fewer held, room for the rest", 1, 8, 5},
        {"fewer held, no room for the rest", 2, 2, 7},
        {"none held", 0, 0, 4},
        {"none sent", 3, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunPathActivityModule walk;
        CharacterPartSelectionModule parts;
        GiftsUpdateResponseModule gifts;
        for (std::size_t i = 0; i < c.sent; ++i) {
            const float f = static_cast<float>(i);
            walk.path->points.push_back(Vector3fModule(f + 0.5f, -f, 2.0f * f));
            parts.partIds.push_back(static_cast<int32_t>(1000 + i * 7919));
            gifts.dailyOutgoing.push_back(static_cast<int64_t>(-5000000000 + static_cast<int64_t>(i)));
        }
        RunPathActivityModule heldWalk;
        CharacterPartSelectionModule heldParts;
        GiftsUpdateResponseModule heldGifts;
        heldWalk.path->points.reserve(c.room);
        heldWalk.path->points.assign(c.held, Vector3fModule(9, 9, 9));
        heldParts.partIds.reserve(c.room);
        heldParts.partIds.assign(c.held, 99);
        heldGifts.dailyOutgoing.reserve(c.room);
        heldGifts.dailyOutgoing.assign(c.held, 99);

        readInto(heldWalk, encodeModule(walk));
        readInto(heldParts, encodeModule(parts));
        readInto(heldGifts, encodeModule(gifts));
        EXPECT_TRUE(heldWalk.equals(walk));
        EXPECT_TRUE(heldParts.equals(parts));
        EXPECT_TRUE(heldGifts.equals(gifts));
    }
}

// Every element's id is checked before the list changes, so a failed read leaves the list
// a receiver keeps as it was rather than part old, part new.
TEST(ListTest, AnElementOfAnotherClassFailsBeforeTheListChanges) {
    PathModule sent;
    sent.points = {Vector3fModule(1, 2, 3), Vector3fModule(4, 5, 6), Vector3fModule(7, 8, 9)};
    std::vector<uint8_t> frame = encodeModule(sent);
    const std::size_t secondId = 2 + 1 + Vector3fModule::kMinWireSize;  // after the id, the count, one element
    frame[secondId] ^= 0x01;
    PathModule held;
    held.points = {Vector3fModule(-1, -2, -3), Vector3fModule(-4, -5, -6)};
    const PathModule before = held;
    BigEndianBinaryReader reader(frame);
    reader.ReadInt16();
    EXPECT_THROW(held.read(reader), DecodeError);
    EXPECT_TRUE(held == before);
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
