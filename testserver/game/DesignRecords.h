#pragma once

// The design records the rules judge by: the same bundles the client gets (their JSON
// sources), indexed by desc id. A rule asks for a record and reads the fields it needs, so
// the server and the client agree on prices, requirements and speeds by construction.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "testserver/game/PlayerState.h"

namespace tolvan::testserver {

class DesignRecords {
public:
    // Adds every record of one bundle document ({"name", "assets": {path: record}});
    // returns how many carried an id.
    std::size_t AddBundle(const nlohmann::json& bundle);
    // Adds every "*.bundle.json" file below `folder`; a file that does not parse is an
    // error (std::runtime_error naming it), since the server would judge by wrong data.
    std::size_t AddFolder(const std::filesystem::path& folder);

    // nullptr when no record has that id.
    const nlohmann::json* Find(std::int32_t descId) const;
    // The record's "$type" ("Tolvan.FarmExpansionDesc"), empty when unknown.
    std::string TypeOf(std::int32_t descId) const;
    std::size_t size() const { return records.size(); }
    // The ids of every record of that "$type", ascending.
    std::vector<std::int32_t> IdsOfType(const std::string& type) const;

    // A price field ({"entries": [{"descId", "amount"}]}) as amounts; empty when absent.
    static std::vector<Amount> Price(const nlohmann::json& record, const std::string& field);
    // The app package's and the content server's bundles of this source tree.
    static std::vector<std::filesystem::path> DefaultFolders();

private:
    std::map<std::int32_t, nlohmann::json> records;
};

}  // namespace tolvan::testserver
