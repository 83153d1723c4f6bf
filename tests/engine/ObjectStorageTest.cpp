// Objects come from block storage: a freed object's block goes back to its own size, also
// when it is deleted through a base that does not start it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "BlockTestSupport.h"
#include "EngineTestSupport.h"
#include "engine/scene/StorageAllocator.h"
#include "engine/scene/internal/BlockPool.h"
#include "engine/scene/internal/ChunkSource.h"

namespace tolvan::engine::testing {
namespace {

class Scent {
public:
    virtual ~Scent() = default;
    char trail[40] = {};
};

// Its Scent part does not start it; its size is one no other object of the engine has, so
// the freed blocks of its size are its own.
class Skunk : public Component, public Scent {
public:
    char pouch[2999] = {};
};

class ObjectStorageTest : public EngineTest {};

TEST_F(ObjectStorageTest, AFreedObjectsBlockGoesBackToItsOwnSize) {
    GameObject* holder = GameObject::Create("Holder");
    Skunk* first = holder->AddComponent<Skunk>();
    void* const block = first;
    Object::DestroyImmediate(first);
    Skunk* second = holder->AddComponent<Skunk>();
    EXPECT_EQ(static_cast<void*>(second), block) << "the next of its size takes the freed block";

    // Deleted through its second base, as a holder of the interface would.
    Scent* scent = new Skunk();
    void* const scentBlock = static_cast<Skunk*>(scent);
    delete scent;
    auto* third = new Skunk();
    EXPECT_EQ(static_cast<void*>(third), scentBlock);
    delete third;
    Object::DestroyImmediate(holder);
}

TEST_F(ObjectStorageTest, BlocksOfEverySizeHoldTheirSizeAndComeBackLowestFirst) {
    struct Case {
        std::size_t size;
        bool pooled;
    };
    // The grain, one past it, the largest pooled size (a dozen to a chunk, so the batch
    // spans chunks) and one past it, which the general heap serves.
    for (const Case c : {Case{16, true}, Case{17, true}, Case{4096, true}, Case{4097, false}}) {
        SCOPED_TRACE(c.size);
        std::vector<unsigned char*> blocks = FillApart(detail::AllocateFromObjectStorage, c.size, 40);
        for (std::size_t i = blocks.size(); i-- > 0;) detail::FreeToObjectStorage(blocks[i], c.size);
        if (!c.pooled) continue;
        std::vector<unsigned char*> again;
        for (std::size_t i = 0; i < blocks.size(); ++i)
            again.push_back(static_cast<unsigned char*>(detail::AllocateFromObjectStorage(c.size)));
        std::sort(blocks.begin(), blocks.end());
        EXPECT_EQ(again, blocks);
        for (unsigned char* block : again) detail::FreeToObjectStorage(block, c.size);
    }
}

TEST_F(ObjectStorageTest, ChunksOfOneSizeKeepTheirBlocksApartFromTheirHeadersAtVaryingPlaces) {
    // Blocks of a size nothing else of the engine has, a dozen or so to a chunk, over a few
    // dozen chunks: where each chunk's blocks start differs from chunk to chunk (so their
    // headers do not all compete for the same cache lines), and no block reaches past its chunk.
    constexpr std::size_t kSize = 4000;
    std::vector<unsigned char*> blocks = FillApart(detail::AllocateFromObjectStorage, kSize, 16 * 24);
    std::map<std::uintptr_t, std::uintptr_t> lowestOfChunk;
    for (unsigned char* block : blocks) {
        const auto at = reinterpret_cast<std::uintptr_t>(block);
        const std::uintptr_t chunk = at & ~(BlockPool::kChunkBytes - 1);
        EXPECT_LE(at + kSize, chunk + BlockPool::kChunkBytes) << "a block reaches past its chunk";
        auto [it, added] = lowestOfChunk.try_emplace(chunk, at - chunk);
        if (!added) it->second = std::min(it->second, at - chunk);
    }
    std::set<std::uintptr_t> starts;
    for (const auto& [chunk, offset] : lowestOfChunk) starts.insert(offset);
    EXPECT_GE(lowestOfChunk.size(), 16u);
    EXPECT_GE(starts.size(), lowestOfChunk.size() / 2) << "chunks start their blocks at the same place";
    for (unsigned char* block : blocks) detail::FreeToObjectStorage(block, kSize);
}

TEST_F(ObjectStorageTest, ChunksAreAlignedOnTheirSizeAcrossSlabs) {
    // More than a slab holds, so the next slab is asked for; a block's chunk is found by
    // rounding its address down, which holds only on the chunk's own boundary.
    constexpr std::size_t kPerSlab = ChunkSource::kSlabBytes / BlockPool::kChunkBytes;
    std::vector<char*> chunks;
    for (std::size_t i = 0; i < kPerSlab + 8; ++i) chunks.push_back(ChunkSource::Get().Take());
    for (char* chunk : chunks) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(chunk) % BlockPool::kChunkBytes, 0u);
        std::memset(chunk, 0x5a, BlockPool::kChunkBytes);
    }
    std::sort(chunks.begin(), chunks.end());
    for (std::size_t i = 1; i < chunks.size(); ++i)
        EXPECT_GE(chunks[i] - chunks[i - 1], static_cast<std::ptrdiff_t>(BlockPool::kChunkBytes)) << "chunks overlap";
}

}  // namespace
}  // namespace tolvan::engine::testing
