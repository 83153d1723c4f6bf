#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tolvan {

namespace protocol {
class CharacterPartSelectionModule;
}

// Payload of `NewPlayerMet`: the other player as the scene showed them when the first
// meeting was reported.
struct NewPlayerMetAnnouncementData {
    int64_t OtherPlayerId = 0;
    std::string OtherPlayerName;
    std::shared_ptr<const protocol::CharacterPartSelectionModule> OtherPlayerCustomization;
    int32_t OtherPlayerCompanionDesc = -1;
    std::string OtherCompanionName;
};

}  // namespace tolvan
