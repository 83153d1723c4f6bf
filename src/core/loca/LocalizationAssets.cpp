#include <nlohmann/json.hpp>

#include "core/loca/LocalizationAssets.h"

#include "engine/app/Log.h"
#include "engine/io/Resources.h"

namespace tolvan {

using nlohmann::json;

std::optional<LocalizationData> LocalizationAssets::ReadTable(const json& table, std::string_view source) {
    if (!table.is_object() || !table.contains("Data") || !table["Data"].is_array()) {
        engine::Debug::LogError("Localization table in " + std::string(source) + " has no \"Data\" list");
        return std::nullopt;
    }
    LocalizationData data;
    const json& pairs = table["Data"];
    data.Data.reserve(pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const json& pair = pairs[i];
        if (!pair.is_object() || !pair.contains("Key") || !pair["Key"].is_string() || !pair.contains("Value") ||
            !pair["Value"].is_string()) {
            engine::Debug::LogError("Localization entry " + std::to_string(i) + " in " + std::string(source) +
                                    " is not a pair of \"Key\" and \"Value\" texts; skipped");
            continue;
        }
        data.Data.emplace_back(pair["Key"].get<std::string>(), pair["Value"].get<std::string>());
    }
    return data;
}

LocalizationConfiguration LocalizationAssets::ReadConfiguration(const json& document, const TableLoader& loader,
                                                                std::string_view source) {
    LocalizationConfiguration configuration;
    if (!document.is_object() || !document.contains("Languages") || !document["Languages"].is_array()) {
        engine::Debug::LogError("Language set " + std::string(source) + " has no \"Languages\" list");
        return configuration;
    }
    for (const json& language : document["Languages"]) {
        if (!language.is_object() || !language.contains("LanguageCode") || !language["LanguageCode"].is_string()) {
            engine::Debug::LogError("Language set " + std::string(source) +
                                    " holds a language without a code; skipped");
            continue;
        }
        LocalizationDataList list(language["LanguageCode"].get<std::string>());
        if (language.contains("Data") && language["Data"].is_array()) {
            for (const json& table : language["Data"]) {
                if (table.is_object() && table.contains("Data")) {
                    if (auto read = ReadTable(table, source)) list.Data.push_back(std::move(*read));
                    continue;
                }
                std::optional<json> loaded = loader ? loader(table) : std::nullopt;
                if (!loaded) {
                    engine::Debug::LogError("Could not load localization table " + table.dump() + " of " +
                                            list.LanguageCode + " in " + std::string(source));
                    continue;
                }
                if (auto read = ReadTable(*loaded, table.dump())) list.Data.push_back(std::move(*read));
            }
        }
        configuration.Languages.push_back(std::move(list));
    }
    return configuration;
}

std::optional<json> LocalizationAssets::LoadPackageTable(const json& reference) {
    if (!reference.is_string()) return std::nullopt;
    return engine::Resources::LoadJson(reference.get<std::string>());
}

std::vector<LocalizationDataList> LocalizationAssets::LoadBuiltInLanguages() {
    const std::optional<json> document = engine::Resources::LoadJson(BuiltInLanguagesAsset);
    if (!document) {
        engine::Debug::LogError("No built-in languages: " + std::string(BuiltInLanguagesAsset) + " is missing");
        return {};
    }
    return ReadConfiguration(*document, &LoadPackageTable, BuiltInLanguagesAsset).Languages;
}

}  // namespace tolvan
