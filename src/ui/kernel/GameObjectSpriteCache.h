#pragma once

// Icons rendered from template objects, by template and pixel size. An entry names its
// template by object id, so a destroyed template's icons are never handed to a new object
// that happens to take its place.

#include <cstddef>
#include <cstdint>

#include "engine/scene/GameObject.h"
#include "ui/kernel/SpriteCacheStore.h"

namespace tolvan {

struct GameObjectSpriteCacheEntry {
    engine::ObjectId sourceObject;  // default: no object
    int width = 0;
    int height = 0;
    bool operator==(const GameObjectSpriteCacheEntry&) const = default;
};

struct GameObjectSpriteCacheEntryHash {
    std::size_t operator()(const GameObjectSpriteCacheEntry& entry) const;
};

class GameObjectSpriteCache {
public:
    static constexpr std::size_t DefaultCapacity = 512;
    // No behaviour reads it; kept for the authoring tool's switch.
    static inline bool CacheEnabledInEditor = true;

    explicit GameObjectSpriteCache(std::size_t capacity = DefaultCapacity) : store_(capacity) {}

    engine::SpriteRef Get(const engine::GameObject* source, int width, int height);
    void Store(const engine::GameObject* source, int width, int height, engine::SpriteRef sprite);
    std::size_t size() const { return store_.size(); }
    void Clear() { store_.Clear(); }

private:
    static GameObjectSpriteCacheEntry Key(const engine::GameObject* source, int width, int height);
    SpriteCacheStore<GameObjectSpriteCacheEntry, GameObjectSpriteCacheEntryHash> store_;
};

}  // namespace tolvan
