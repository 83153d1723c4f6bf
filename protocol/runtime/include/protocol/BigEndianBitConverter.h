/*
 * Sets the base converter to big-endian, so conversions reverse bytes unless the machine is
 * big-endian.
 */
#pragma once

#include "protocol/EndianBitConverter.h"

namespace tolvan::protocol {

class BigEndianBitConverter final : public EndianBitConverter {
public:
    BigEndianBitConverter() noexcept : EndianBitConverter(Endian::Big) {}
};

}  // namespace tolvan::protocol
