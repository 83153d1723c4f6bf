#pragma once

#include <cstdint>

namespace tolvan {

// A desc at a position in a list (a building on a build-menu tab).
class DescIndex {
public:
    DescIndex() = default;
    DescIndex(int32_t descId_, int32_t index_) : descId(descId_), index(index_) {}

    DescIndex Clone() const { return *this; }

    int32_t descId = 0;
    int32_t index = 0;

    friend bool operator==(const DescIndex&, const DescIndex&) = default;
};

}  // namespace tolvan
