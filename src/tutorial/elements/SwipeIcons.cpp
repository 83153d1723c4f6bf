/*
 * Finds the sprites for the swipe icons, either through a quest's first objective or through a
 * record id.
 */
#include "tutorial/elements/SwipeIcons.h"

#include "quests/ui/QuestDescUtils.h"
#include "ui/kernel/BaseUi.h"
#include "world/design/DesignDB.h"
#include "world/desc/IconDesc.h"

namespace tolvan::tutorial_elements {

engine::SpriteRef FirstObjectiveIcon(const QuestDesc& questDesc) { return QuestDescUtils::GetQuestIcon(questDesc, 0); }

engine::SpriteRef IconOfDesc(int32_t descId) {
    DesignDB* design = BaseUi::GetDesignDb();
    // Without a design database desc stays null, just as for an id that finds no record, and the
    // result is a null sprite.
    const auto desc = design != nullptr ? design->GetById<IconDesc>(descId) : nullptr;
    return desc != nullptr ? desc->Icon : nullptr;
}

}  // namespace tolvan::tutorial_elements
