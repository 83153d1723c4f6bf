#pragma once

// One localization table: its pairs in order (only Key and Value matter in tables; the
// first pair of a key wins when a language is built).

#include <vector>

#include "core/loca/StringPair.h"

namespace tolvan {

class LocalizationData {
public:
    std::vector<StringPair> Data;
};

}  // namespace tolvan
