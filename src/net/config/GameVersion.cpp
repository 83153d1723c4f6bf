#include "net/config/GameVersion.h"

#include "engine/app/Log.h"
#include "engine/io/Resources.h"

namespace tolvan {

std::optional<std::string> GameVersion::ServerVersionCode;
std::optional<std::string> GameVersion::ClientVersionCode;

std::string GameVersion::GetVersion() { return engine::Resources::LoadText(ResourcePath).value_or(std::string()); }

void GameVersion::SetVersion(const std::string& /*version*/) {
    engine::Debug::LogError("Cannot set game version in non-editor mode");
}

}  // namespace tolvan
