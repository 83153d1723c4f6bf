#pragma once

// The build's version text and the version codes of the last status check.

#include <optional>
#include <string>

namespace tolvan {

class GameVersion {
public:
    GameVersion() = delete;

    static constexpr const char* ResourcePath = "Config/GameVersion";

    // The resource's text exactly as stored; empty when it is missing.
    static std::string GetVersion();
    // The version is part of the build; this only logs an error.
    static void SetVersion(const std::string& version);

    // Decimal texts of the last successful status check; unset before.
    static std::optional<std::string> ServerVersionCode;
    static std::optional<std::string> ClientVersionCode;
};

}  // namespace tolvan
