#pragma once

#include "protocol/EndianBinaryReader.h"

namespace tolvan::protocol {

// The reader of the wire protocol. Its reads convert from big-endian with the
// byte order fixed at compile time.
class BigEndianBinaryReader final : public EndianBinaryReader {
public:
    explicit BigEndianBinaryReader(std::span<const uint8_t> bytes) noexcept : EndianBinaryReader(Endian::Big, bytes) {}

    int16_t ReadInt16() { return takeBig<int16_t>(); }
    uint16_t ReadUInt16() { return takeBig<uint16_t>(); }
    int32_t ReadInt32() { return takeBig<int32_t>(); }
    uint32_t ReadUInt32() { return takeBig<uint32_t>(); }
    int64_t ReadInt64() { return takeBig<int64_t>(); }
    uint64_t ReadUInt64() { return takeBig<uint64_t>(); }
    float ReadSingle() { return takeBig<float>(); }
    double ReadDouble() { return takeBig<double>(); }

    // For a run of fields whose length the caller has checked at once (remaining()):
    // the same reads without a check of their own.
    uint8_t ReadByteUnchecked() noexcept { return *pos_++; }
    int8_t ReadSByteUnchecked() noexcept { return static_cast<int8_t>(*pos_++); }
    int16_t ReadInt16Unchecked() noexcept { return takeBigUnchecked<int16_t>(); }
    uint16_t ReadUInt16Unchecked() noexcept { return takeBigUnchecked<uint16_t>(); }
    int32_t ReadInt32Unchecked() noexcept { return takeBigUnchecked<int32_t>(); }
    float ReadSingleUnchecked() noexcept { return takeBigUnchecked<float>(); }
    double ReadDoubleUnchecked() noexcept { return takeBigUnchecked<double>(); }

    // The 16-bit value offset bytes ahead, not consumed; the caller has checked that
    // offset + 2 bytes remain.
    uint16_t PeekUInt16Unchecked(std::size_t offset) const noexcept { return detail::loadBig<uint16_t>(pos_ + offset); }

    // For a run checked at once: its bytes, loaded at fixed offsets, and the one move past
    // them (n at most what remains).
    const uint8_t* UncheckedBytes() const noexcept { return pos_; }
    void SkipUnchecked(std::size_t n) noexcept { pos_ += n; }

private:
    template <class T>
    T takeBigUnchecked() noexcept {
        T v = detail::loadBig<T>(pos_);
        pos_ += sizeof(T);
        return v;
    }

    template <class T>
    T takeBig() {
        require(sizeof(T));
        T v = detail::loadBig<T>(pos_);
        pos_ += sizeof(T);
        return v;
    }
};

}  // namespace tolvan::protocol
