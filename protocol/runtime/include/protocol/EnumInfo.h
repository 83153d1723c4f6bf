#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tolvan::protocol {

struct EnumMember {
    const char* name;
    int16_t value;
};

// Describes one enum of the catalogue. Every enum travels as a 16-bit value and
// any value of that range is accepted on the wire, named or not.
struct EnumInfo {
    const char* name;  // "SceneType", or "PingPongModule.Type" for an enum of a class
    const EnumMember* members;
    std::size_t memberCount;

    std::span<const EnumMember> getMembers() const noexcept { return {members, memberCount}; }

    // The member's name, or nullptr for a value that names no member.
    const char* nameOf(int16_t value) const noexcept {
        for (const auto& m : getMembers())
            if (m.value == value) return m.name;
        return nullptr;
    }

    // Parses a member name (letter case as declared).
    std::optional<int16_t> parse(std::string_view memberName) const noexcept {
        for (const auto& m : getMembers())
            if (memberName == m.name) return m.value;
        return std::nullopt;
    }
};

// The member name of value, or "" for a value that names no member. E is any enum of
// the catalogue (getEnumInfo is found by argument-dependent lookup).
template <class E>
std::string_view enumName(E value) noexcept {
    const char* n = getEnumInfo(value).nameOf(static_cast<int16_t>(value));
    return n ? std::string_view(n) : std::string_view();
}

template <class E>
std::optional<E> parseEnum(std::string_view memberName) noexcept {
    if (auto v = getEnumInfo(E{}).parse(memberName)) return static_cast<E>(*v);
    return std::nullopt;
}

}  // namespace tolvan::protocol
