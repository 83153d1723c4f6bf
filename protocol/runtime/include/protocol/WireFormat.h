#pragma once

// Building blocks of the generated readers and writers.

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "protocol/BigEndianBinaryReader.h"
#include "protocol/BigEndianBinaryWriter.h"
#include "protocol/Catalogue.h"
#include "protocol/ClassInfo.h"
#include "protocol/List.h"
#include "protocol/MadeElements.h"
#include "protocol/Nested.h"

namespace tolvan::protocol::detail {

inline constexpr int kMaxNestingDepth = 64;
inline constexpr std::size_t kMaxStringBytes = 32767;
inline constexpr std::size_t kMaxShortCount = 255;
inline constexpr std::size_t kMaxWideCount = 32767;

// The sender rotates right, the receiver left, within the value's width.
inline int32_t rotateOut(int32_t v, int k) noexcept {
    return static_cast<int32_t>(std::rotr(static_cast<uint32_t>(v), k));
}
inline int16_t rotateOut(int16_t v, int k) noexcept {
    return static_cast<int16_t>(std::rotr(static_cast<uint16_t>(v), k));
}
inline int8_t rotateOut(int8_t v, int k) noexcept { return static_cast<int8_t>(std::rotr(static_cast<uint8_t>(v), k)); }
inline int32_t rotateIn(int32_t v, int k) noexcept {
    return static_cast<int32_t>(std::rotl(static_cast<uint32_t>(v), k));
}
inline int16_t rotateIn(int16_t v, int k) noexcept {
    return static_cast<int16_t>(std::rotl(static_cast<uint16_t>(v), k));
}
inline int8_t rotateIn(int8_t v, int k) noexcept { return static_cast<int8_t>(std::rotl(static_cast<uint8_t>(v), k)); }

// A long travels as a double and is truncated toward zero on reading. A value that
// no 64-bit integer holds (NaN, infinities, beyond the range) would make the plain
// conversion undefined; those saturate, NaN reads as 0.
inline int64_t doubleToLong(double d) noexcept {
#if defined(__x86_64__)
    // The processor's truncation gives the lowest value for every value it cannot hold
    // (and for that value itself), so one comparison of its result passes the others.
    const int64_t truncated = _mm_cvttsd_si64(_mm_set_sd(d));
    if (truncated != std::numeric_limits<int64_t>::min()) [[likely]]
        return truncated;
#else
    // One comparison for the values that do fit, which NaN fails too.
    if (std::fabs(d) < 9223372036854775808.0) [[likely]]
        return static_cast<int64_t>(d);
#endif
    if (std::isnan(d)) return 0;
    if (d >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    if (d < -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(d);
}

inline int64_t readLong(BigEndianBinaryReader& r) { return doubleToLong(r.ReadDouble()); }
inline void writeLong(BigEndianBinaryWriter& w, int64_t v) { w.Write(static_cast<double>(v)); }

// The failures of the reads below, out of line: their messages are built only when
// a frame is bad, and the reads stay small enough to inline.
[[noreturn]] void failNegativeLength(BigEndianBinaryReader& r, int16_t n);
[[noreturn]] void failNegativeCount(BigEndianBinaryReader& r, int16_t n);
[[noreturn]] void failElements(BigEndianBinaryReader& r, std::size_t count, std::size_t minElementSize);

// Fails before anything is allocated when the count cannot fit in what remains.
inline void requireElements(BigEndianBinaryReader& r, std::size_t count, std::size_t minElementSize) {
    if (count * minElementSize > r.remaining()) [[unlikely]]
        failElements(r, count, minElementSize);
}

inline void readString(BigEndianBinaryReader& r, std::string& out) {
    int16_t n = r.ReadInt16();
    if (n < 0) [[unlikely]]
        failNegativeLength(r, n);
    auto bytes = r.ReadSpan(static_cast<std::size_t>(n));
    out.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

inline void writeString(BigEndianBinaryWriter& w, const std::string& s) {
    if (s.size() > kMaxStringBytes) [[unlikely]]
        w.fail("string of " + std::to_string(s.size()) + " bytes exceeds the limit of 32767");
    w.Write(static_cast<int16_t>(s.size()));
    w.Write(std::string_view(s));
}

inline std::size_t readCount(BigEndianBinaryReader& r, bool wide) {
    if (!wide) return r.ReadByte();
    int16_t n = r.ReadInt16();
    if (n < 0) [[unlikely]]
        failNegativeCount(r, n);
    return static_cast<std::size_t>(n);
}

inline void writeCount(BigEndianBinaryWriter& w, std::size_t n, bool wide) {
    if (n > (wide ? kMaxWideCount : kMaxShortCount)) [[unlikely]]
        w.fail("collection of " + std::to_string(n) + " elements exceeds its " +
               (wide ? "16-bit count (at most 32767)" : "1-byte count (at most 255)"));
    if (wide) w.Write(static_cast<int16_t>(n));
    else w.Write(static_cast<uint8_t>(n));
}


inline void readIntList(BigEndianBinaryReader& r, List<int32_t>& out, bool wide, int k) {
    std::size_t n = readCount(r, wide);
    requireElements(r, n, 4);  // the elements' exact size, so each read below fits
    const uint8_t* const p = r.UncheckedBytes();
    assignMade(out, n, [p, k](std::size_t i) { return rotateIn(loadBig<int32_t>(p + 4 * i), k); });
    r.SkipUnchecked(n * 4);
}

inline void writeIntList(BigEndianBinaryWriter& w, const List<int32_t>& v, bool wide, int k) {
    writeCount(w, v.size(), wide);
    for (int32_t x : v) w.Write(rotateOut(x, k));
}

inline void readLongList(BigEndianBinaryReader& r, List<int64_t>& out, bool wide) {
    std::size_t n = readCount(r, wide);
    requireElements(r, n, 8);  // the elements' exact size, so each read below fits
    const uint8_t* const p = r.UncheckedBytes();
    assignMade(out, n, [p](std::size_t i) { return doubleToLong(loadBig<double>(p + 8 * i)); });
    r.SkipUnchecked(n * 8);
}

inline void writeLongList(BigEndianBinaryWriter& w, const List<int64_t>& v, bool wide) {
    writeCount(w, v.size(), wide);
    for (int64_t x : v) writeLong(w, x);
}

// Bounds the nesting of modules on both sides.
class DepthGuard {
public:
    explicit DepthGuard(BigEndianBinaryReader& r) : depth_(r.depth) {
        if (++depth_ > kMaxNestingDepth) [[unlikely]]
            r.fail("modules nested more than 64 deep");
    }
    explicit DepthGuard(BigEndianBinaryWriter& w) : depth_(w.depth) {
        if (++depth_ > kMaxNestingDepth) [[unlikely]]
            w.fail("modules nested more than 64 deep");
    }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth_;
};

// Fails for an id that does not open a module of the declared class.
[[noreturn]] void failModuleId(BigEndianBinaryReader& r, uint16_t id, const ClassInfo& declared, bool element);

template <class T>
void readNested(BigEndianBinaryReader& r, Nested<T>& field) {
    uint16_t id = r.ReadUInt16();
    if (id == 0) {
        field.reset();
        return;
    }
    DepthGuard guard(r);
    if (static_cast<int16_t>(id) == T::kId) {
        // A read sets every field, so a module of the class already in place (the one
        // a new field holds) is read into rather than made again.
        T* held = field.get();
        if (!held || held->getLibcomModuleId() != T::kId) held = &field.emplace();
        held->T::read(r);
        return;
    }
    if constexpr (std::is_final_v<T>) {
        failModuleId(r, id, T::kInfo, false);
    } else {
        const ClassInfo* cls = findClass(static_cast<int16_t>(id));
        if (!cls || !cls->isA(T::kInfo)) failModuleId(r, id, T::kInfo, false);
        field.setModule(cls->decode(r));
    }
}

template <class T>
void writeNested(BigEndianBinaryWriter& w, const Nested<T>& field) {
    if (field.empty()) {
        w.Write(static_cast<uint16_t>(0));
        return;
    }
    DepthGuard guard(w);
    field->write(w);
}

// Collections hold complete modules of their declared class, which has no subclasses.
template <class T>
void readModuleList(BigEndianBinaryReader& r, List<T>& out, bool wide) {
    static_assert(std::is_final_v<T>, "module collections hold classes without subclasses");
    std::size_t n = readCount(r, wide);
    requireElements(r, n, T::kMinWireSize);
    out.clear();
    out.resize(n);
    DepthGuard guard(r);
    for (auto& e : out) {
        uint16_t id = r.ReadUInt16();
        if (static_cast<int16_t>(id) != T::kId) [[unlikely]]
            failModuleId(r, id, T::kInfo, true);
        e.read(r);
    }
}

// A collection of a small leaf class (plain numbers only): every element has the same
// size, so the one check of the count against what remains covers every read of the
// elements, and readFields reads an element's fields unchecked from the bytes after its
// id. Each element's id is still compared.
template <class T, class ReadFields>
void readLeafList(BigEndianBinaryReader& r, List<T>& out, bool wide, const FieldInfo* lastField,
                  ReadFields readFields) {
    static_assert(std::is_final_v<T>, "module collections hold classes without subclasses");
    std::size_t n = readCount(r, wide);
    requireElements(r, n, T::kMinWireSize);  // the elements' exact size
    DepthGuard guard(r);
    const uint8_t* const first = r.UncheckedBytes();
    // Every id is compared before the list changes, so the elements are made without a
    // failure between them.
    for (std::size_t i = 0; i < n; ++i) {
        const uint8_t* const p = first + i * T::kMinWireSize;
        uint16_t id = loadBig<uint16_t>(p);
        if (static_cast<int16_t>(id) != T::kId) [[unlikely]] {
            r.SkipUnchecked(static_cast<std::size_t>(p - first) + 2);  // just after the id, as read on its own
            if (i != 0) r.at(lastField);  // named as after the element before
            failModuleId(r, id, T::kInfo, true);
        }
    }
    // Every field of an element is read, so an element is made from its bytes alone.
    assignMade(out, n, [first, &readFields](std::size_t i) {
        T e;
        readFields(first + i * T::kMinWireSize + 2, e);
        return e;
    });
    r.SkipUnchecked(n * T::kMinWireSize);
    if (n) r.at(lastField);  // as after reading the last element on its own
}

// The module a nested field holds, made empty first when the field was empty; for a
// class without subclasses, whose reads set every field.
template <class T>
T& held(Nested<T>& field) {
    static_assert(std::is_final_v<T>);
    T* h = field.get();
    return h ? *h : field.emplace();
}

// What readNested does besides reading a module of the declared class: an empty field,
// a frame nested too deep, another class's id.
template <class T>
[[gnu::noinline]] void readNestedOther(BigEndianBinaryReader& r, Nested<T>& field, uint16_t id) {
    if (id == 0) {
        field.reset();
        return;
    }
    DepthGuard guard(r);  // fails first when too deep, as readNested does
    failModuleId(r, id, T::kInfo, false);
}

// readNested for a class without subclasses whose read is in its header: that read
// becomes part of the holder's, the other cases stay out of line.
template <class T>
[[gnu::always_inline]] inline void readNestedHere(BigEndianBinaryReader& r, Nested<T>& field) {
    static_assert(std::is_final_v<T>);
    const uint16_t id = r.ReadUInt16();
    if (static_cast<int16_t>(id) == T::kId && r.depth < kMaxNestingDepth) [[likely]] {
        DepthGuard guard(r);
        held(field).T::read(r);
        return;
    }
    readNestedOther(r, field, id);
}

template <class T>
void writeModuleList(BigEndianBinaryWriter& w, const List<T>& v, bool wide) {
    writeCount(w, v.size(), wide);
    DepthGuard guard(w);
    for (const auto& e : v) e.write(w);
}

}  // namespace tolvan::protocol::detail
