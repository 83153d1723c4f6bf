#pragma once

#include "protocol/EndianBinaryWriter.h"

namespace tolvan::protocol {

class LittleEndianBinaryWriter final : public EndianBinaryWriter {
public:
    explicit LittleEndianBinaryWriter(std::size_t reserveBytes = 0)
        : EndianBinaryWriter(Endian::Little, reserveBytes) {}
};

}  // namespace tolvan::protocol
