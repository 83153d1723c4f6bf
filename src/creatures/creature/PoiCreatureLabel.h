/*
 * Labels that a point of interest's whitelist is compared with.
 */
#pragma once

#include <cstdint>

namespace tolvan {

enum class PoiCreatureLabel : std::int32_t { None = 0, Lumberjack = 1 };

}  // namespace tolvan
