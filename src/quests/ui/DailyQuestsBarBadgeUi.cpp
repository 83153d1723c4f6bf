/*
 * Shows the medal sprite whose position in the visual database's list equals the current daily
 * progress. The progress is read when UpdateImage runs, so the caller passes nothing.
 */
#include "quests/ui/DailyQuestsBarBadgeUi.h"

#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/DailyQuests.h"
#include "world/visual/UiSpritesMisc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

void DailyQuestsBarBadgeUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<DailyQuestsBarBadgeUi>("Tolvan.DailyQuestsBarBadgeUi")
            .Base<BaseUi>()
            .Field("badgeImage", &DailyQuestsBarBadgeUi::badgeImage);
        return true;
    }();
    (void)registered;
}

void DailyQuestsBarBadgeUi::UpdateImage() {
    engine::Image* image = badgeImage.Get();
    VisualDB* visuals = GetVisualDb();
    const auto sprites = visuals != nullptr ? visuals->MiscSprites() : nullptr;
    // Without an image or the sprite list there is nothing to set, and the badge keeps the picture
    // it has.
    if (image == nullptr || sprites == nullptr) return;
    const auto progress = static_cast<std::size_t>(Game::DailyQuests().GetCurrentProgress());
    // Progress 0 takes the first icon; with five icons, 5 is out of range and leaves the image
    // alone. A negative progress would turn into a huge unsigned number and fail the same test.
    if (progress < sprites->DailyQuestsMedalIcons.size()) image->SetSprite(sprites->DailyQuestsMedalIcons[progress]);
}

}  // namespace tolvan
