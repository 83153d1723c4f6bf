#pragma once

// The full language set, as shipped in the localization asset bundle.

#include <vector>

#include "core/loca/LocalizationDataList.h"

namespace tolvan {

class LocalizationConfiguration {
public:
    std::vector<LocalizationDataList> Languages;
};

}  // namespace tolvan
