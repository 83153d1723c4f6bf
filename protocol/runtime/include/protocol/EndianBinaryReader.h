#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "protocol/EndianBitConverter.h"

namespace tolvan::protocol {

struct ClassInfo;
struct FieldInfo;

// One read of a run of fixed-size reads that the generated code checks at once: a
// field, or the id of a class's base part (field nullptr).
struct ReadStep {
    const FieldInfo* field;
    const ClassInfo* basePartOf;
    uint8_t size;
};

// Reads values from a byte sequence in one byte order. Every read checks what
// remains and throws DecodeError rather than reading past the end. The reader
// does not own the bytes; they must outlive it.
class EndianBinaryReader {
public:
    EndianBinaryReader(Endian endian, std::span<const uint8_t> bytes) noexcept
        : bitConverter(endian), begin_(bytes.data()), pos_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    bool ReadBoolean() { return ReadByte() != 0; }
    uint8_t ReadByte() {
        require(1);
        return *pos_++;
    }
    int8_t ReadSByte() { return static_cast<int8_t>(ReadByte()); }
    int16_t ReadInt16() { return take<int16_t>(); }
    uint16_t ReadUInt16() { return take<uint16_t>(); }
    int32_t ReadInt32() { return take<int32_t>(); }
    uint32_t ReadUInt32() { return take<uint32_t>(); }
    int64_t ReadInt64() { return take<int64_t>(); }
    uint64_t ReadUInt64() { return take<uint64_t>(); }
    float ReadSingle() { return take<float>(); }
    double ReadDouble() { return take<double>(); }
    char ReadChar() { return static_cast<char>(ReadByte()); }
    std::string ReadChars(std::size_t count) {
        auto s = ReadSpan(count);
        return std::string(reinterpret_cast<const char*>(s.data()), s.size());
    }
    std::vector<uint8_t> ReadBytes(std::size_t count) {
        auto s = ReadSpan(count);
        return std::vector<uint8_t>(s.begin(), s.end());
    }
    // A view of the next count bytes, consumed.
    std::span<const uint8_t> ReadSpan(std::size_t count) {
        require(count);
        std::span<const uint8_t> s(pos_, count);
        pos_ += count;
        return s;
    }

    std::size_t remaining() const noexcept { return static_cast<std::size_t>(end_ - pos_); }
    std::size_t position() const noexcept { return static_cast<std::size_t>(pos_ - begin_); }

    // Throws DecodeError unless n more bytes remain.
    void require(std::size_t n) {
        if (remaining() < n) [[unlikely]]
            failTruncated(n);
    }

    // Throws DecodeError naming the class and field being read.
    [[noreturn]] void fail(const std::string& reason) const;

    // A run of fixed-size reads that does not fit in what remains: fails as reading
    // them one by one would, at the first that does not fit.
    [[noreturn]] void failRun(std::span<const ReadStep> steps);

    // What is being read, for error messages; set by the generated readers. A field
    // named here outranks the base part, so naming one is a single store.
    void at(const FieldInfo* field) noexcept { field_ = field; }
    void atBasePartOf(const ClassInfo* cls) noexcept {
        cls_ = cls;
        field_ = nullptr;
    }

    // Nesting depth of modules being read; bounded so a hostile frame cannot
    // exhaust the stack with a deep tree.
    int depth = 0;

    EndianBitConverter bitConverter;

protected:
    template <class T>
    T take() {
        require(sizeof(T));
        T v = bitConverter.swap ? detail::loadValue<T>(pos_, true) : detail::loadValue<T>(pos_, false);
        pos_ += sizeof(T);
        return v;
    }

    [[noreturn]] void failTruncated(std::size_t needed) const;

    const uint8_t* begin_;
    const uint8_t* pos_;
    const uint8_t* end_;
    const FieldInfo* field_ = nullptr;
    const ClassInfo* cls_ = nullptr;
};

}  // namespace tolvan::protocol
