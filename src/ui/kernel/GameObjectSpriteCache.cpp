/*
 * Get and Store build their key the same way, so an icon is found only under the exact width and
 * height it was stored with.
 */
#include "ui/kernel/GameObjectSpriteCache.h"

#include "core/util/RuntimeUtils.h"

namespace tolvan {

std::size_t GameObjectSpriteCacheEntryHash::operator()(const GameObjectSpriteCacheEntry& entry) const {
    const std::int32_t c = RuntimeUtils::CombineHashCodes({entry.width, entry.height});
    if (entry.sourceObject.generation == 0) return static_cast<std::size_t>(static_cast<std::uint32_t>(c));
    // The generation is mixed in so that a reused index hashes differently: index 1 with
    // generation 2 gives 16777619 ^ 2 = 16777617.
    const auto object =
        static_cast<std::uint32_t>(entry.sourceObject.index * 16777619u ^ entry.sourceObject.generation);
    return static_cast<std::size_t>(object + 31u * static_cast<std::uint32_t>(c));
}

GameObjectSpriteCacheEntry GameObjectSpriteCache::Key(const engine::GameObject* source, int width, int height) {
    // All null sources of one size share a single entry.
    return {source ? source->objectId() : engine::ObjectId{}, width, height};
}

engine::SpriteRef GameObjectSpriteCache::Get(const engine::GameObject* source, int width, int height) {
    return store_.Get(Key(source, width, height));
}

void GameObjectSpriteCache::Store(const engine::GameObject* source, int width, int height, engine::SpriteRef sprite) {
    store_.Store(Key(source, width, height), std::move(sprite));
}

}  // namespace tolvan
