/*
 * Builds a key from mode, size and appearance for each lookup and store, and leaves eviction to
 * the underlying store. The hash only picks the bucket; equality on the full key decides a match.
 */
#include "ui/kernel/SwapperSpriteCache.h"

#include "core/util/RuntimeUtils.h"

namespace tolvan {

bool SwapperSpriteCacheEntry::operator==(const SwapperSpriteCacheEntry& other) const {
    return mode == other.mode && width == other.width && height == other.height && partSelection == other.partSelection;
}

std::int32_t SwapperSpriteCache::FieldHash(const protocol::CharacterPartSelectionModule& selection) {
    std::int32_t hash = RuntimeUtils::CombineHashCodes({selection.hairColor, selection.skinColor});
    // Folds in one part at a time, so part lists of any length are covered.
    for (std::int32_t part : selection.partIds) hash = RuntimeUtils::CombineHashCodes({hash, part});
    return hash;
}

std::size_t SwapperSpriteCacheEntryHash::operator()(const SwapperSpriteCacheEntry& entry) const {
    const auto c = static_cast<std::uint32_t>(
        RuntimeUtils::CombineHashCodes({static_cast<std::int32_t>(entry.mode), entry.width, entry.height}));
    // A key without an appearance hashes by mode and size alone.
    if (!entry.partSelection) return c;
    // Unsigned arithmetic lets the sum wrap without undefined behaviour; a field hash of 5 and c
    // of 2 give 5 + 62 = 67.
    return static_cast<std::uint32_t>(SwapperSpriteCache::FieldHash(*entry.partSelection)) + 31u * c;
}

SwapperSpriteCacheEntry SwapperSpriteCache::Key(IconSnapshotMode mode, int width, int height,
                                                const protocol::CharacterPartSelectionModule* selection) {
    SwapperSpriteCacheEntry key{mode, width, height, std::nullopt};
    // Copies the appearance, so a stored key does not depend on the caller's object.
    if (selection) key.partSelection = *selection;
    return key;
}

engine::SpriteRef SwapperSpriteCache::Get(IconSnapshotMode mode, int width, int height,
                                          const protocol::CharacterPartSelectionModule* selection) {
    return store_.Get(Key(mode, width, height, selection));
}

void SwapperSpriteCache::Store(IconSnapshotMode mode, int width, int height,
                               const protocol::CharacterPartSelectionModule* selection, engine::SpriteRef sprite) {
    store_.Store(Key(mode, width, height, selection), std::move(sprite));
}

}  // namespace tolvan
