#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/EndianBitConverter.h"

namespace tolvan::protocol {

struct ClassInfo;
struct FieldInfo;

// Appends values in one byte order to a growable in-memory buffer that it owns.
class EndianBinaryWriter {
public:
    explicit EndianBinaryWriter(Endian endian, std::size_t reserveBytes = 0) : bitConverter(endian) {
        if (reserveBytes) buffer_.resize(reserveBytes);
    }

    void Write(bool v) { Write(static_cast<uint8_t>(v ? 1 : 0)); }
    void Write(uint8_t v) { *grow(1) = v; }
    void Write(int8_t v) { Write(static_cast<uint8_t>(v)); }
    void Write(char v) { Write(static_cast<uint8_t>(v)); }
    void Write(int16_t v) { put(v); }
    void Write(uint16_t v) { put(v); }
    void Write(int32_t v) { put(v); }
    void Write(uint32_t v) { put(v); }
    void Write(int64_t v) { put(v); }
    void Write(uint64_t v) { put(v); }
    void Write(float v) { put(v); }
    void Write(double v) { put(v); }
    void Write(std::span<const uint8_t> bytes) {
        if (bytes.empty()) return;
        std::memcpy(grow(bytes.size()), bytes.data(), bytes.size());
    }
    void Write(std::string_view chars) {
        Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(chars.data()), chars.size()));
    }

    // The bytes written so far.
    std::span<const uint8_t> bytes() const noexcept { return {buffer_.data(), size_}; }
    std::size_t size() const noexcept { return size_; }
    void clear() noexcept { size_ = 0; }
    // Hands out the bytes written and leaves the writer empty.
    std::vector<uint8_t> take() {
        buffer_.resize(size_);
        size_ = 0;
        return std::move(buffer_);
    }

    // Throws EncodeError naming the class and field being written.
    [[noreturn]] void fail(const std::string& reason) const;

    // What is being written, for error messages; set by the generated writers.
    void at(const FieldInfo* field) noexcept { field_ = field; }

    // Nesting depth of modules being written; bounded like the reader's.
    int depth = 0;

    EndianBitConverter bitConverter;

protected:
    uint8_t* grow(std::size_t n) {
        if (buffer_.size() - size_ < n) [[unlikely]]
            growFor(n);
        uint8_t* p = buffer_.data() + size_;
        size_ += n;
        return p;
    }
    void growFor(std::size_t n);

    template <class T>
    void put(T v) {
        bitConverter.CopyBytes(v, grow(sizeof(T)));
    }

    std::vector<uint8_t> buffer_;
    std::size_t size_ = 0;
    const FieldInfo* field_ = nullptr;
};

}  // namespace tolvan::protocol
