#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "protocol/ByteOrder.h"
#include "protocol/Endian.h"

namespace tolvan::protocol {

// Converts between values and bytes in one chosen byte order. `swap` is set when
// that order differs from the machine's, and every conversion reverses the bytes then.
class EndianBitConverter {
public:
    explicit EndianBitConverter(Endian endian) noexcept
        : endian(endian), swap((endian == Endian::Big) != (std::endian::native == std::endian::big)) {}

    Endian GetEndian() const noexcept { return endian; }

    int16_t ToInt16(const uint8_t* p) const noexcept { return detail::loadValue<int16_t>(p, swap); }
    uint16_t ToUInt16(const uint8_t* p) const noexcept { return detail::loadValue<uint16_t>(p, swap); }
    int32_t ToInt32(const uint8_t* p) const noexcept { return detail::loadValue<int32_t>(p, swap); }
    uint32_t ToUInt32(const uint8_t* p) const noexcept { return detail::loadValue<uint32_t>(p, swap); }
    int64_t ToInt64(const uint8_t* p) const noexcept { return detail::loadValue<int64_t>(p, swap); }
    uint64_t ToUInt64(const uint8_t* p) const noexcept { return detail::loadValue<uint64_t>(p, swap); }
    float ToSingle(const uint8_t* p) const noexcept { return detail::loadValue<float>(p, swap); }
    double ToDouble(const uint8_t* p) const noexcept { return detail::loadValue<double>(p, swap); }

    template <class T>
    std::array<uint8_t, sizeof(T)> GetBytes(T value) const noexcept {
        std::array<uint8_t, sizeof(T)> out{};
        detail::storeValue<T>(value, out.data(), swap);
        return out;
    }

    // Writes the bytes of value into out (sizeof(T) bytes).
    template <class T>
    void CopyBytes(T value, uint8_t* out) const noexcept {
        detail::storeValue<T>(value, out, swap);
    }

    Endian endian;
    bool swap;
};

}  // namespace tolvan::protocol
