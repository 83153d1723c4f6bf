#pragma once

#include "protocol/EndianBinaryWriter.h"

namespace tolvan::protocol {

// The writer of the wire protocol; big-endian with the byte order fixed at compile time.
class BigEndianBinaryWriter final : public EndianBinaryWriter {
public:
    explicit BigEndianBinaryWriter(std::size_t reserveBytes = 0) : EndianBinaryWriter(Endian::Big, reserveBytes) {}

    using EndianBinaryWriter::Write;
    void Write(int16_t v) { putBig(v); }
    void Write(uint16_t v) { putBig(v); }
    void Write(int32_t v) { putBig(v); }
    void Write(uint32_t v) { putBig(v); }
    void Write(int64_t v) { putBig(v); }
    void Write(uint64_t v) { putBig(v); }
    void Write(float v) { putBig(v); }
    void Write(double v) { putBig(v); }

private:
    template <class T>
    void putBig(T v) {
        detail::storeBig(v, grow(sizeof(T)));
    }
};

}  // namespace tolvan::protocol
