#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/desc/LevelLockedDesc.h"

namespace tolvan {

enum class MatchmakingType : int32_t { None = 0, Adventure = 1, Hub = 2 };

// A place on the world map (a farm, a house, an adventure zone): the scene that is loaded
// when the player travels there.
class SceneGroupDesc : public LevelLockedDesc {
public:
    int32_t sceneDescId = 0;
    bool selectable = false;
    int32_t maxPlayers = 0;
    int32_t maxJoinDuration = 0;
    ::tolvan::MatchmakingType matchmakingType = ::tolvan::MatchmakingType::None;
    bool isExpedition = false;
    int32_t buildMenuDescId = 0;
    std::vector<int32_t> minigameDescIds;
    float minigameTriggerChance = 0.0f;
    int32_t minigameBelowLevel = 0;
    float minigameBelowLevelTriggerChance = 0.0f;
    std::vector<int32_t> itemPreviews;
    engine::SpriteRef EnterLocationIcon;
    std::string locaSourceDescription;
    std::string locaDescription;
    std::string locaGenericName;

    bool ShowInLevelUnlockScreen() const override { return selectable; }
    std::string LocaSourceDescription() const override { return locaSourceDescription; }
    std::string LocaDescription() const override { return locaDescription; }
};

}  // namespace tolvan
