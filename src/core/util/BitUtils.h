#pragma once

// Bit-mask arithmetic for layer and navigation-area masks. A bit index is taken modulo
// 32, so 32 means bit 0 and bit 31 is the sign bit.

#include <cstdint>
#include <initializer_list>
#include <span>

namespace tolvan {

class BitUtils {
public:
    static constexpr std::int32_t GetMask(std::span<const std::int32_t> bitIndices) {
        std::uint32_t mask = 0;
        for (const std::int32_t index : bitIndices) {
            mask |= Bit(index);
        }
        return static_cast<std::int32_t>(mask);
    }
    static constexpr std::int32_t GetMask(std::initializer_list<std::int32_t> bitIndices) {
        return GetMask(std::span<const std::int32_t>(bitIndices.begin(), bitIndices.size()));
    }
    static constexpr std::int32_t SetBit(std::int32_t value, std::int32_t bitIndex) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) | Bit(bitIndex));
    }
    static constexpr std::int32_t ClearBit(std::int32_t value, std::int32_t bitIndex) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) & ~Bit(bitIndex));
    }
    static constexpr bool IsBitSet(std::int32_t value, std::int32_t bitIndex) {
        return (static_cast<std::uint32_t>(value) & Bit(bitIndex)) != 0;
    }
    static constexpr std::int32_t InvertMask(std::int32_t value) { return ~value; }

private:
    // Negative indices wrap the same way (-1 is bit 31).
    static constexpr std::uint32_t Bit(std::int32_t index) {
        return std::uint32_t{1} << (static_cast<std::uint32_t>(index) & 31u);
    }
};

}  // namespace tolvan
