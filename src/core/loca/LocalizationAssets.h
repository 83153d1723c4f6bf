#pragma once

// Reads language sets from their JSON form.
//
// A set (the app package's "Loca/BuiltInLanguages", the bundled localization
// configuration) is
//     {"Languages": [{"LanguageCode": "en-US", "Data": [<table>, ...]}, ...]}
// and a table is either written in place,
//     {"Data": [{"Key": "intro_screen.message.connected", "Value": "Connected"}, ...]}
// or named by a reference the caller's loader resolves (in the app package: the asset
// name of a table file, such as "Loca/en-US/Client"). Lists keep their order, since the
// first occurrence of a key wins. A malformed entry is logged and skipped; the rest of the
// set is still read.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/loca/LocalizationConfiguration.h"
#include "core/loca/LocalizationData.h"
#include "core/loca/LocalizationDataList.h"

namespace tolvan {

class LocalizationAssets {
public:
    // Resolves a table reference to the table's JSON; nullopt when it cannot be loaded.
    using TableLoader = std::function<std::optional<nlohmann::json>(const nlohmann::json& reference)>;

    static constexpr std::string_view BuiltInLanguagesAsset = "Loca/BuiltInLanguages";

    // `source` names the document in error lines.
    static LocalizationConfiguration ReadConfiguration(const nlohmann::json& document, const TableLoader& loader,
                                                       std::string_view source);
    static std::optional<LocalizationData> ReadTable(const nlohmann::json& table, std::string_view source);

    // The built-in set from the app package; table references are asset names there.
    // Empty (and logged) when the asset is missing or malformed.
    static std::vector<LocalizationDataList> LoadBuiltInLanguages();
    // Loader for table references that name app-package assets.
    static std::optional<nlohmann::json> LoadPackageTable(const nlohmann::json& reference);
};

}  // namespace tolvan
