#pragma once

// One record of a localization export file.

#include <string>
#include <utility>

namespace tolvan {

class LocalizationExportData {
public:
    LocalizationExportData() = default;
    LocalizationExportData(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}
    LocalizationExportData(std::string key, std::string value, std::string comment)
        : Key(std::move(key)), Value(std::move(value)), Comment(std::move(comment)) {}

    std::string Key;
    std::string Value;
    std::string Comment;
};

}  // namespace tolvan
