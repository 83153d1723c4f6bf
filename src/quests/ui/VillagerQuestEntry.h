#pragma once

// A quest-log entry with the portrait of the villager who gives the quest.

#include "quests/ui/QuestLogEntry.h"

namespace tolvan {

class VillagerQuestEntry : public QuestLogEntry {
public:
    engine::Handle<engine::Image> VillagerIcon;

    // Registers "Tolvan.VillagerQuestEntry" (once).
    static void RegisterType();

    void Set(const std::string& questName, engine::SpriteRef villagerIcon, bool showCheckmark,
             std::function<void(bool)> onPinToggle);
};

}  // namespace tolvan
