/*
 * Loads design bundles from disk into one map by desc id and answers lookups from it. AddFolder
 * parses the files and hands each to AddBundle, which indexes the records; Find, TypeOf and
 * IdsOfType then read the map. Price works on a record the caller already has.
 */
#include "testserver/game/DesignRecords.h"

#include <fstream>
#include <stdexcept>

namespace tolvan::testserver {

std::size_t DesignRecords::AddBundle(const nlohmann::json& bundle) {
    std::size_t added = 0;
    const auto assets = bundle.find("assets");
    if (assets == bundle.end() || !assets->is_object()) return 0;
    for (const auto& [path, record] : assets->items()) {
        if (!record.is_object()) continue;
        const auto id = record.find("id");
        if (id == record.end() || !id->is_number_integer()) continue;
        // A later record with the same id replaces the earlier one, so load order matters. Both
        // are counted, so the sum of the returned counts can exceed size().
        records[id->get<std::int32_t>()] = record;
        ++added;
    }
    return added;
}

std::size_t DesignRecords::AddFolder(const std::filesystem::path& folder) {
    std::size_t added = 0;
    std::error_code error;
    // The error_code overload reports a missing folder as false instead of throwing, so an absent
    // folder simply adds nothing.
    if (!std::filesystem::is_directory(folder, error)) return 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || !name.ends_with(".bundle.json")) continue;
        std::ifstream in(entry.path());
        // Exceptions are turned off here so that the error thrown below can name the file. Records
        // from files read before it stay in the map.
        nlohmann::json bundle = nlohmann::json::parse(in, nullptr, false);
        if (bundle.is_discarded()) throw std::runtime_error("design bundle " + entry.path().string() + " is not JSON");
        added += AddBundle(bundle);
    }
    return added;
}

// The pointer refers into the map and stays valid while other ids are added; loading the same id
// again changes the record behind it.
const nlohmann::json* DesignRecords::Find(std::int32_t descId) const {
    const auto it = records.find(descId);
    return it != records.end() ? &it->second : nullptr;
}

std::string DesignRecords::TypeOf(std::int32_t descId) const {
    const nlohmann::json* record = Find(descId);
    return record != nullptr ? record->value("$type", std::string()) : std::string();
}

std::vector<std::int32_t> DesignRecords::IdsOfType(const std::string& type) const {
    std::vector<std::int32_t> ids;
    // The map iterates by ascending key, which gives the promised order without a sort.
    for (const auto& [id, record] : records)
        if (record.value("$type", std::string()) == type) ids.push_back(id);
    return ids;
}

std::vector<Amount> DesignRecords::Price(const nlohmann::json& record, const std::string& field) {
    std::vector<Amount> price;
    const auto it = record.find(field);
    if (it == record.end() || !it->is_object()) return price;
    for (const auto& entry : it->value("entries", nlohmann::json::array())) {
        if (!entry.is_object()) continue;
        price.push_back(Amount{entry.value("descId", 0), entry.value("amount", 0)});
    }
    return price;
}

std::vector<std::filesystem::path> DesignRecords::DefaultFolders() {
    const std::filesystem::path source = TOLVAN_SOURCE_DIR;
    // Added in this order, a record under testserver wins over one with the same id in the first
    // folder.
    return {source / "content" / "Bundles", source / "testserver" / "content" / "Bundles"};
}

}  // namespace tolvan::testserver
