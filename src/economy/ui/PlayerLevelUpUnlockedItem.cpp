/*
 * Fills one unlock entry and switches on its extra label when a building's limit has grown. Setup
 * hides that label and ShowBuildingLimitIncrease shows it, so the increase must be set after
 * Setup, or it disappears again.
 */
#include "economy/ui/PlayerLevelUpUnlockedItem.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void PlayerLevelUpUnlockedItem::RegisterType() {
    static const bool registered = [] {
        ObjDescIconText::RegisterType();
        engine::TypeRegistry::Register<PlayerLevelUpUnlockedItem>("Tolvan.PlayerLevelUpUnlockedItem")
            .Base<ObjDescIconText>()
            .Field("buildLimitIncreaseLabel", &PlayerLevelUpUnlockedItem::buildLimitIncreaseLabel);
        return true;
    }();
    (void)registered;
}

void PlayerLevelUpUnlockedItem::Setup(const ObjDesc* desc, const std::string& text) {
    ObjDescIconText::Setup(desc, text);
    if (TolvanText* label = buildLimitIncreaseLabel.Get()) label->gameObject()->SetActive(false);
}

void PlayerLevelUpUnlockedItem::ShowBuildingLimitIncrease(int levelIncrease) {
    TolvanText* label = buildLimitIncreaseLabel.Get();
    if (label == nullptr) return;
    label->gameObject()->SetActive(true);
    // The plus sign is always written, so callers pass a positive increase: 2 reads "+2", but -1
    // would read "+-1".
    label->SetText("+" + std::to_string(levelIncrease));
}

}  // namespace tolvan
