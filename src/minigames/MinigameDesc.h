#pragma once

// The design record of a quest minigame: the quest it runs for and the texts its NPC's
// bubble shows as the progress grows. The spawn entries are the server's.

#include <cstdint>
#include <string>
#include <vector>

#include "minigames/MinigameSpawnEntry.h"
#include "world/desc/LevelLockedDesc.h"

namespace tolvan {

class MinigameDesc : public LevelLockedDesc {
public:
    static void RegisterType();

    int32_t questDescId = -1;
    int32_t cooldown = 0;
    std::vector<MinigameSpawnEntry> spawnEntries;
    std::vector<std::string> locaBubbleTexts;

    bool ShowInLevelUnlockScreen() const override { return false; }
};

}  // namespace tolvan
