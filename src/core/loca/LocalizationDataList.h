#pragma once

// One language: its tag and its tables, in order.

#include <string>
#include <utility>
#include <vector>

#include "core/loca/LocalizationData.h"

namespace tolvan {

class LocalizationDataList {
public:
    LocalizationDataList() = default;
    explicit LocalizationDataList(std::string languageCode) : LanguageCode(std::move(languageCode)) {}

    std::string LanguageCode;
    std::vector<LocalizationData> Data;
};

}  // namespace tolvan
