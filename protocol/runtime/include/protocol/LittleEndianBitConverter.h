#pragma once

#include "protocol/EndianBitConverter.h"

namespace tolvan::protocol {

class LittleEndianBitConverter final : public EndianBitConverter {
public:
    LittleEndianBitConverter() noexcept : EndianBitConverter(Endian::Little) {}
};

}  // namespace tolvan::protocol
