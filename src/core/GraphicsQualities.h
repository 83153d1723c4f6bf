#pragma once

// The three graphics levels the player can choose; stored by member name.

#include <array>
#include <string_view>
#include <utility>

#include "core/util/EnumHelper.h"

namespace tolvan {

enum class GraphicsQualities : int {
    Low = 0,
    Medium = 1,
    High = 2,
};

template <>
struct EnumMembers<GraphicsQualities> {
    static constexpr std::array Members{
        std::pair{std::string_view("Low"), GraphicsQualities::Low},
        std::pair{std::string_view("Medium"), GraphicsQualities::Medium},
        std::pair{std::string_view("High"), GraphicsQualities::High},
    };
};

}  // namespace tolvan
