/*
 * Adds a portrait to a quest-log entry: Set leaves the name, check mark and pin callback to the
 * base entry and writes the sprite itself.
 */
#include "quests/ui/VillagerQuestEntry.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void VillagerQuestEntry::RegisterType() {
    static const bool registered = [] {
        QuestLogEntry::RegisterType();
        engine::TypeRegistry::Register<VillagerQuestEntry>("Tolvan.VillagerQuestEntry")
            .Base<QuestLogEntry>()
            .Field("VillagerIcon", &VillagerQuestEntry::VillagerIcon);
        return true;
    }();
    (void)registered;
}

void VillagerQuestEntry::Set(const std::string& questName, engine::SpriteRef villagerIcon, bool showCheckmark,
                             std::function<void(bool)> onPinToggle) {
    // The qualified name is needed because this Set hides the base's overload.
    QuestLogEntry::Set(questName, showCheckmark, std::move(onPinToggle));
    // A null sprite is passed on too, so it replaces the portrait from an earlier call.
    if (engine::Image* icon = VillagerIcon.Get()) icon->SetSprite(std::move(villagerIcon));
}

}  // namespace tolvan
