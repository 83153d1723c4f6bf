#pragma once

// The store behind the icon sprite caches: lookup and insert-or-replace by a key compared in
// full, at most `capacity` sprites, the least recently used going first, so a session that
// shows ever new icons cannot grow the cache without end.

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

#include "engine/ui/Sprite.h"

namespace tolvan {

template <typename Key, typename Hash>
class SpriteCacheStore {
public:
    explicit SpriteCacheStore(std::size_t capacity) : capacity_(capacity == 0 ? 1 : capacity) {}

    engine::SpriteRef Get(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return it->second->second;
    }

    void Store(const Key& key, engine::SpriteRef sprite) {
        if (auto it = index_.find(key); it != index_.end()) {
            it->second->second = std::move(sprite);
            order_.splice(order_.begin(), order_, it->second);
            return;
        }
        order_.emplace_front(key, std::move(sprite));
        index_.emplace(key, order_.begin());
        while (order_.size() > capacity_) {
            index_.erase(order_.back().first);
            order_.pop_back();
        }
    }

    std::size_t size() const { return order_.size(); }
    std::size_t capacity() const { return capacity_; }
    void Clear() {
        index_.clear();
        order_.clear();
    }

private:
    using Entry = std::pair<Key, engine::SpriteRef>;
    std::size_t capacity_;
    std::list<Entry> order_;  // most recently used first
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

}  // namespace tolvan
