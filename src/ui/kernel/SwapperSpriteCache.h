#pragma once

// Portraits of dressed characters, by snapshot mode, pixel size and appearance. Appearances
// are compared field by field: two different looks never share a portrait, even when their
// hashes collide.

#include <cstddef>
#include <optional>

#include "protocol/CharacterPartSelectionModule.h"
#include "ui/kernel/IconSnapshotMode.h"
#include "ui/kernel/SpriteCacheStore.h"

namespace tolvan {

struct SwapperSpriteCacheEntry {
    IconSnapshotMode mode = IconSnapshotMode::CharacterHead;
    int width = 0;
    int height = 0;
    std::optional<protocol::CharacterPartSelectionModule> partSelection;
    bool operator==(const SwapperSpriteCacheEntry& other) const;
};

struct SwapperSpriteCacheEntryHash {
    std::size_t operator()(const SwapperSpriteCacheEntry& entry) const;
};

class SwapperSpriteCache {
public:
    static constexpr std::size_t DefaultCapacity = 256;

    explicit SwapperSpriteCache(std::size_t capacity = DefaultCapacity) : store_(capacity) {}

    engine::SpriteRef Get(IconSnapshotMode mode, int width, int height,
                          const protocol::CharacterPartSelectionModule* selection);
    void Store(IconSnapshotMode mode, int width, int height, const protocol::CharacterPartSelectionModule* selection,
               engine::SpriteRef sprite);
    std::size_t size() const { return store_.size(); }
    void Clear() { store_.Clear(); }

    // The hash of the appearance's fields (colours and part ids).
    static std::int32_t FieldHash(const protocol::CharacterPartSelectionModule& selection);

private:
    static SwapperSpriteCacheEntry Key(IconSnapshotMode mode, int width, int height,
                                       const protocol::CharacterPartSelectionModule* selection);
    SpriteCacheStore<SwapperSpriteCacheEntry, SwapperSpriteCacheEntryHash> store_;
};

}  // namespace tolvan
