#pragma once

// A queue-based object pool for things shown in numbers that change often (list entries,
// particles, meshes). Get hands out a pooled object that passes the optional validity
// check, or a new one; Use does the same and remembers it, so RecycleAllUsed can take
// back everything handed out by Use.

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

#include "core/LazyInstance.h"

namespace tolvan {

template <class T>
using ValidationDelegate = std::function<bool(const T&)>;
template <class T>
using UseDelegate = std::function<void(T&)>;
template <class T>
using RecycleDelegate = std::function<void(T&)>;

template <class T>
class Cache {
public:
    explicit Cache(InstantiateDelegate<T> instantiate) : instantiateDelegate(std::move(instantiate)) {}
    Cache(InstantiateDelegate<T> instantiate, ValidationDelegate<T> validation)
        : instantiateDelegate(std::move(instantiate)), validationDelegate(std::move(validation)) {}
    Cache(InstantiateDelegate<T> instantiate, ValidationDelegate<T> validation, UseDelegate<T> use,
          RecycleDelegate<T> recycle)
        : instantiateDelegate(std::move(instantiate)),
          validationDelegate(std::move(validation)),
          useDelegate(std::move(use)),
          recycleDelegate(std::move(recycle)) {}

    bool IsPooledObjectAvailable() const { return !pooledObjects.empty(); }
    std::int32_t GetUsedCount() const { return static_cast<std::int32_t>(usedObjects.size()); }
    std::int32_t GetPooledCount() const { return static_cast<std::int32_t>(pooledObjects.size()); }

    // The oldest pooled object that is still valid (invalid ones are dropped on the way),
    // else a new one; prepared by the use function. Not recorded as used.
    T Get() {
        while (!pooledObjects.empty()) {
            T candidate = std::move(pooledObjects.front());
            pooledObjects.pop_front();
            if (!validationDelegate || validationDelegate(candidate)) {
                return Prepare(std::move(candidate));
            }
        }
        return Prepare(instantiateDelegate());
    }

    // Get, and remember the object for RecycleAllUsed.
    T Use() {
        T object = Get();
        usedObjects.push_back(object);
        return object;
    }

    // Back into the pool (after the recycle function). The same object recycled twice is
    // pooled twice.
    void Recycle(T recycledObject) {
        if (recycleDelegate) {
            recycleDelegate(recycledObject);
        }
        pooledObjects.push_back(std::move(recycledObject));
    }

    // Recycles everything Use handed out, oldest first.
    void RecycleAllUsed() {
        while (!usedObjects.empty()) {
            T object = std::move(usedObjects.front());
            usedObjects.pop_front();
            Recycle(std::move(object));
        }
    }

private:
    T Prepare(T object) {
        if (useDelegate) {
            useDelegate(object);
        }
        return object;
    }

    std::deque<T> pooledObjects;
    std::deque<T> usedObjects;
    InstantiateDelegate<T> instantiateDelegate;
    ValidationDelegate<T> validationDelegate;
    UseDelegate<T> useDelegate;
    RecycleDelegate<T> recycleDelegate;
};

}  // namespace tolvan
