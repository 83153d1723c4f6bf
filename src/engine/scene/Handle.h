#pragma once

// Handle<T>: a weak, generation-checked reference to an engine object (game object,
// component, or any interface a component implements).
//
//   empty      never set: IsReallyNull() is true, operator bool false.
//   alive      operator bool / Exists() true; Get() and -> give the object.
//   destroyed  the object was freed: operator bool false, Get() nullptr, -> throws
//              MissingReferenceError. IsReallyNull() stays false (a destroyed reference is
//              not null). A slot reused by a later object never revives the handle.
//
// A handle is an index and a generation (8 bytes); reading it is a bounds check and one
// compare, and never touches the object's memory once it is gone. Handle<T> can be declared
// with T incomplete; converting from T* or reading needs T complete.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/ObjectCast.h"

namespace tolvan::engine {

namespace detail {

struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
    std::uint32_t nextFree = 0;
};

// Slot 0 is reserved so that index 0 with generation 0 is the null id.
inline std::vector<ObjectSlot> objectSlots(1);

inline Object* LookupObject(ObjectId id) noexcept {
    if (id.index >= objectSlots.size()) return nullptr;
    const ObjectSlot& slot = objectSlots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

// Asks early for the slot a LookupObject of `id` will read, for a loop over many ids (a farm's
// teardown) that looks each up a few steps on. Inlined: a call whose only effect is a
// prefetch counts as having none, and the compiler drops it.
[[gnu::always_inline]] inline void PrefetchSlot(ObjectId id) noexcept {
    if (id.index < objectSlots.size()) __builtin_prefetch(&objectSlots[id.index]);
}

template <typename T>
ObjectId IdOf(T* pointer) {
    if (pointer == nullptr) return {};
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<const Object*>(pointer)->objectId();
    } else {
        const Object* object = dynamic_cast<const Object*>(pointer);
        return object ? object->objectId() : ObjectId{};
    }
}

}  // namespace detail

class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(U* pointer) : id_(detail::IdOf(pointer)) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : id_(other.id()) {}

    // The object while alive, else nullptr.
    T* Get() const noexcept {
        Object* object = detail::LookupObject(id_);
        if (object == nullptr) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(object);
        } else {
            return ObjectCast<T>(object);
        }
    }
    bool Exists() const noexcept { return detail::LookupObject(id_) != nullptr; }
    explicit operator bool() const noexcept { return Exists(); }
    // Only a handle that was never set (or was reset) is really null.
    bool IsReallyNull() const noexcept { return id_.IsNull(); }
    // Set once, and its object is gone.
    bool IsDestroyed() const noexcept { return !id_.IsNull() && !Exists(); }

    T* operator->() const {
        T* object = Get();
        if (object == nullptr) throw MissingReferenceError(Missing());
        return object;
    }
    T& operator*() const { return *operator->(); }

    void Reset() { id_ = {}; }
    ObjectId id() const { return id_; }

    // The same object as another type (dynamic check); empty if it is not one.
    template <typename U>
    Handle<U> As() const {
        return Handle<U>(dynamic_cast<U*>(Get()));
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }
    friend bool operator==(const Handle& a, std::nullptr_t) { return !a.Exists(); }

private:
    const char* Missing() const {
        return id_.IsNull() ? "Handle is empty: it was never set" : "The object behind this handle has been destroyed";
    }
    ObjectId id_{};
};

template <typename T>
Handle<T> MakeHandle(T* pointer) {
    return Handle<T>(pointer);
}

}  // namespace tolvan::engine

template <typename T>
struct std::hash<tolvan::engine::Handle<T>> {
    std::size_t operator()(const tolvan::engine::Handle<T>& h) const noexcept {
        return std::hash<std::uint64_t>()((std::uint64_t(h.id().index) << 32) | h.id().generation);
    }
};
