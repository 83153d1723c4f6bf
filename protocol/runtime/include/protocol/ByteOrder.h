#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace tolvan::protocol::detail {

// Reverses the bytes of an unsigned integer of 1, 2, 4 or 8 bytes.
template <class U>
constexpr U byteSwap(U v) noexcept {
    static_assert(std::is_unsigned_v<U>);
    if constexpr (sizeof(U) == 1) {
        return v;
    } else if constexpr (sizeof(U) == 2) {
        return static_cast<U>(__builtin_bswap16(v));
    } else if constexpr (sizeof(U) == 4) {
        return static_cast<U>(__builtin_bswap32(v));
    } else {
        static_assert(sizeof(U) == 8);
        return static_cast<U>(__builtin_bswap64(v));
    }
}

template <std::size_t N>
struct UnsignedOfSize;
template <>
struct UnsignedOfSize<1> {
    using type = uint8_t;
};
template <>
struct UnsignedOfSize<2> {
    using type = uint16_t;
};
template <>
struct UnsignedOfSize<4> {
    using type = uint32_t;
};
template <>
struct UnsignedOfSize<8> {
    using type = uint64_t;
};

// Loads a value of T from p, reversing the bytes when swap is set.
template <class T>
inline T loadValue(const uint8_t* p, bool swap) noexcept {
    using U = typename UnsignedOfSize<sizeof(T)>::type;
    U raw;
    std::memcpy(&raw, p, sizeof(U));
    if (swap) raw = byteSwap(raw);
    return std::bit_cast<T>(raw);
}

template <class T>
inline void storeValue(T value, uint8_t* p, bool swap) noexcept {
    using U = typename UnsignedOfSize<sizeof(T)>::type;
    U raw = std::bit_cast<U>(value);
    if (swap) raw = byteSwap(raw);
    std::memcpy(p, &raw, sizeof(U));
}

// Big-endian load and store with the order fixed at compile time.
template <class T>
inline T loadBig(const uint8_t* p) noexcept {
    return loadValue<T>(p, std::endian::native != std::endian::big);
}

template <class T>
inline void storeBig(T value, uint8_t* p) noexcept {
    storeValue<T>(value, p, std::endian::native != std::endian::big);
}

}  // namespace tolvan::protocol::detail
