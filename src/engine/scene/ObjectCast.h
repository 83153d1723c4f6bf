#pragma once

// ObjectCast<T>(object): dynamic_cast<T*>(object), with where it lands remembered.
//
// The component finds test every component of an object against T, and a dynamic_cast that
// fails compares the names of the classes on its way (class identity across shared libraries
// is by name): a farm's spawn spent a tenth of its time in those comparisons. Where the cast
// lands depends on nothing but the object's virtual table: a class has one for each place its
// objects can be in (a whole object, or a base part of one still being made or destroyed), so
// the offset found once for a table holds for every object that has it, and a table's address
// is read without a call.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/scene/Object.h"

namespace tolvan::engine {

namespace detail {

// What a cast to one class from one virtual table gives: the offset to add, or kNotOne.
struct CastEntry {
    const void* table = nullptr;
    const void* target = nullptr;
    std::intptr_t offset = 0;
};
inline constexpr std::intptr_t kNotOne = std::numeric_limits<std::intptr_t>::min();
inline constexpr unsigned kCastSetBits = 8;

// Pairs of entries, the latest first. Per thread, so finds on two threads never race on an
// entry. One table for every target class, so each holds only what is in use.
inline thread_local CastEntry castEntries[std::size_t{2} << kCastSetBits];

// Its address names T as a target (a variable each, never folded with another's).
template <typename T>
inline char castTarget = 0;

inline std::uintptr_t AddressOf(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

inline CastEntry* CastSet(const void* table, const void* target) {
    const std::uintptr_t key = (AddressOf(table) >> 3) + AddressOf(target);
    const auto set = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - kCastSetBits));
    return &castEntries[set * 2];
}

template <typename T>
T* CachedCast(Object* object) {
    const void* table = *reinterpret_cast<const void* const*>(object);
    const void* target = &castTarget<T>;
    CastEntry* set = CastSet(table, target);
    const CastEntry* hit = set[0].table == table && set[0].target == target   ? &set[0]
                           : set[1].table == table && set[1].target == target ? &set[1]
                                                                              : nullptr;
    if (hit == nullptr) {
        T* found = dynamic_cast<T*>(object);
        const auto offset = static_cast<std::intptr_t>(AddressOf(found) - AddressOf(object));
        set[1] = set[0];
        set[0] = {table, target, found == nullptr ? kNotOne : offset};
        return found;
    }
    if (hit->offset == kNotOne) return nullptr;
    return reinterpret_cast<T*>(AddressOf(object) + static_cast<std::uintptr_t>(hit->offset));
}

}  // namespace detail

template <typename T>
T* ObjectCast(Object* object) {
    static_assert(std::is_polymorphic_v<T>, "ObjectCast needs a polymorphic class");
    if (object == nullptr) return nullptr;
    if constexpr (std::is_base_of_v<T, Object>) {
        return object;
    } else {
#if defined(__GXX_ABI_VERSION)
        // The virtual table's address is the object's first word in this ABI.
        return detail::CachedCast<T>(object);
#else
        return dynamic_cast<T*>(object);
#endif
    }
}

}  // namespace tolvan::engine
