#pragma once

#include "protocol/EndianBinaryReader.h"

namespace tolvan::protocol {

class LittleEndianBinaryReader final : public EndianBinaryReader {
public:
    explicit LittleEndianBinaryReader(std::span<const uint8_t> bytes) noexcept
        : EndianBinaryReader(Endian::Little, bytes) {}
};

}  // namespace tolvan::protocol
