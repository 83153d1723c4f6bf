/*
 * Fills one tool entry with name, level, picture and a marker for an available upgrade, and
 * handles its selection. SetTool wires the button to OnSelectTool and calls it directly for the
 * entry that starts selected. OnSelectTool highlights this entry and reports the choice to the
 * window, which returns the entry selected before so that its highlight can be removed.
 */
#include "buildings/ui/ToolUpgradeItemUi.h"

#include <string>

#include "buildings/ToolBelt.h"
#include "buildings/ui/ToolUpgradeUi.h"
#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "economy/PlayerExp.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/records/ToolDesc.h"

namespace tolvan {

void ToolUpgradeItemUi::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<ToolUpgradeItemUi>("Tolvan.ToolUpgradeItemUi")
            .Base<engine::Component>()
            .Field("text", &ToolUpgradeItemUi::text)
            .Field("level", &ToolUpgradeItemUi::level)
            .Field("image", &ToolUpgradeItemUi::image)
            .Field("button", &ToolUpgradeItemUi::button)
            .Field("buttonBackground", &ToolUpgradeItemUi::buttonBackground)
            .Field("levelUpAvailable", &ToolUpgradeItemUi::levelUpAvailable);
        return true;
    }();
    (void)registered;
}

// toolDesc must not be null, as it is read at once.
void ToolUpgradeItemUi::SetTool(ToolUpgradeUi* upgradeUi, int index, bool isSelected,
                                const std::shared_ptr<ToolDesc>& toolDesc) {
    // Looks for the same tool type one level up: level 3 searches for level 4. A null result means
    // there is no upgrade to offer.
    const std::shared_ptr<ToolDesc> next = ToolBelt::FindTool(toolDesc->toolType, toolDesc->toolLevel + 1);
    if (text) text->SetText(LocalizableString::Get(toolDesc->locaName));
    if (level) level->SetText(std::to_string(toolDesc->toolLevel));
    if (image) image->SetSprite(toolDesc->Icon);
    // Starts unhighlighted, so an entry that is filled again does not keep an old highlight; the
    // selection at the end turns it back on where needed.
    SetColors(false);
    if (levelUpAvailable)
        levelUpAvailable->SetActive(next != nullptr && Game::PlayerExp().Level() >= next->levelRequirement &&
                                    Game::CanAfford(next->upgradePrice));
    const engine::Handle<ToolUpgradeItemUi> self(this);
    const engine::Handle<ToolUpgradeUi> window(upgradeUi);
    if (button) {
        // Drops the click of an earlier SetTool, which would still report the old index and tool.
        button->RemoveAllListeners();
        button->AddListener([self, window, index, toolDesc, next] {
            if (ToolUpgradeItemUi* entry = self.Get()) entry->OnSelectTool(window.Get(), index, toolDesc, next);
        });
    }
    if (isSelected) OnSelectTool(upgradeUi, index, toolDesc, next);
}

void ToolUpgradeItemUi::OnSelectTool(ToolUpgradeUi* upgradeUi, int index, const std::shared_ptr<ToolDesc>& toolDesc,
                                     const std::shared_ptr<ToolDesc>& nextToolLevelDesc) {
    SetColors(true);
    if (upgradeUi == nullptr) return;
    ToolUpgradeItemUi* previous = upgradeUi->OnToolSelect(index, toolDesc, nextToolLevelDesc);
    // Choosing the selected entry again can return this same entry, and it must not lose the
    // highlight it was just given.
    if (previous != nullptr && previous != this) previous->SetColors(false);
}

void ToolUpgradeItemUi::SetColors(bool active) {
    if (buttonBackground) buttonBackground->SetColor(active ? toolItemActive : toolItemInactive);
    if (text) text->SetColor(active ? toolTextActive : toolTextInactive);
}

}  // namespace tolvan
