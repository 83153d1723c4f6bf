// The wardrobe's selection: which parts are taken, which one is only tried on, and how the
// tabs and the seen states follow them.

#include <algorithm>

#include "avatars/SkinSwapper.h"
#include "avatars/records/CustomizationDesc.h"
#include "avatars/ui/CharacterSpecialCustomization.h"
#include "avatars/ui/CustomizeCharacterUi.h"
#include "buildings/PlayerCustomizationDataModel.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiPresenter.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "quests/DescProgression.h"
#include "ui/widgets/ButtonBuy.h"
#include "ui/widgets/NotificationBadge.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

// Keeps the parts the character wears as a map by category key plus a list of keys, and puts them
// on the preview model through the swapper. InitializeVisualSelection fills both from what the
// model wears; SelectPart and RemovePart then change them and call ApplySelectionMap, which
// replays the list. A part that is only tried on stays in previewPart and out of the map. The
// list, not the map, decides what is replayed, so a key missing from it is passed over even if the
// map still has a part for it.
void CustomizeCharacterUi::InitializeVisualSelection() {
    selectionOrder.clear();
    selectionMap.clear();
    const SkinSwapper* preview = swapper.Get();
    if (preview == nullptr) return;
    for (const auto& [slot, worn] : preview->GetCurrentVisualSelection()) {
        if (worn.config == nullptr) continue;
        const std::string& key = worn.config->GetCategoryKey();
        // Worn slots can share a category key; the first one met gives the part and later ones are
        // skipped, so a key is listed once.
        if (selectionMap.contains(key)) continue;
        selectionMap[key] = worn.config;
        selectionOrder.push_back(key);
    }
}

void CustomizeCharacterUi::ApplySelectionMap() {
    SkinSwapper* preview = swapper.Get();
    if (preview == nullptr) return;
    for (const std::string& key : selectionOrder) {
        const auto found = selectionMap.find(key);
        if (found != selectionMap.end() && found->second != nullptr) preview->PickPart(*found->second);
    }
    // Put on after the selection, so it shows over a taken part of the same category.
    if (previewPart != nullptr) preview->PickPart(*previewPart);
}

std::string CustomizeCharacterUi::PartName(const PartConfig& config) {
    const auto desc = config.GetCustomizationDesc();
    return desc != nullptr && !desc->locaName.empty() ? Loca::GetExternal(desc->locaName) : config.prefabName;
}

void CustomizeCharacterUi::SelectPart(const PartConfig& config, bool isPreview) {
    previewPart = nullptr;
    if (isPreview) {
        previewPart = &config;
    } else {
        const std::string& key = config.GetCategoryKey();
        // Moves the key to the end instead of listing it twice. With hat, coat in the list,
        // choosing another hat gives coat, hat, so the new hat goes on last.
        selectionOrder.erase(std::remove(selectionOrder.begin(), selectionOrder.end(), key), selectionOrder.end());
        selectionOrder.push_back(key);
        selectionMap[key] = &config;
    }
    ApplySelectionMap();
    if (engine::Text* label = itemName.Get()) label->SetText(PartName(config));
    engine::UiPresenter::Notice("wardrobe: " + std::string(isPreview ? "trying on " : "chose ") + PartName(config) +
                                (isPreview ? ", not owned: accept is off" : ""));
    OnContentSeen(config);
}

void CustomizeCharacterUi::RemovePart(const std::string& categoryKey) {
    // With a part tried on, only that one is dropped and the list is left as it was. With nothing
    // tried on, the key leaves the list while its map entry stays behind, unread by the replay.
    if (previewPart != nullptr) {
        previewPart = nullptr;
    } else {
        selectionOrder.erase(std::remove(selectionOrder.begin(), selectionOrder.end(), categoryKey),
                             selectionOrder.end());
    }
    if (SkinSwapper* preview = swapper.Get()) preview->RemovePart(categoryKey);
    ApplySelectionMap();
    if (engine::Text* label = itemName.Get()) label->SetText("");
    engine::UiPresenter::Notice("wardrobe: took off the " + categoryKey);
}

void CustomizeCharacterUi::RemoveTriedOnPart() {
    // ApplySelectionMap only puts parts on, so the tried-on one has to be taken off the model
    // here, before the pointer to it is cleared.
    if (previewPart != nullptr) {
        if (SkinSwapper* preview = swapper.Get()) preview->RemovePart(previewPart->GetCategoryKey());
    }
    previewPart = nullptr;
    ApplySelectionMap();
}

void CustomizeCharacterUi::OnContentSeen(const PartConfig& config) {
    if (Game::IsGameMode() && PlayerCustomizationDataModel::CanShowItem(config))
        Game::DescProgression().SetDesc(config.descId, ClearedValue);
}

bool CustomizeCharacterUi::ShouldDisplayNotification(const PartConfig& config) {
    return Game::IsUnlocked(config.descId) && PlayerCustomizationDataModel::CanShowItem(config) &&
           !Game::DescProgression().IsCleared(config.descId);
}

void CustomizeCharacterUi::UpdateNotificationBadgesOfTabs() {
    // Gathered once. A tab without a button still gets an empty handle, which keeps index i the
    // same in both vectors.
    if (tabsNotificationBadges.empty()) {
        for (const SkinTabUI& tab : tabs) {
            SkinTabToggleUI* button = tab.skinTabToggle.Get();
            tabsNotificationBadges.emplace_back(button != nullptr ? button->GetComponentInChildren<NotificationBadge>(true)
                                                                  : nullptr);
        }
    }
    const SkinSwapper* preview = swapper.Get();
    for (std::size_t i = 0; i < tabs.size() && i < tabsNotificationBadges.size(); ++i) {
        NotificationBadge* badge = tabsNotificationBadges[i].Get();
        if (badge == nullptr || preview == nullptr || !MyDataModel) continue;
        const auto shown = MyDataModel->GetData(preview->configs, tabs[i].Parts()).Configs;
        badge->SetValue(static_cast<int>(
            std::count_if(shown.begin(), shown.end(), [](const PartConfig* p) { return ShouldDisplayNotification(*p); })));
    }
}

// Asks the model, not selectionMap, so a tried-on part counts as equipped while it is on. Parts
// match by prefabName rather than by address.
bool CustomizeCharacterUi::IsEquipped(const PartConfig& config) const {
    const SkinSwapper* preview = swapper.Get();
    if (preview == nullptr) return false;
    for (const auto& [slot, worn] : preview->GetCurrentVisualSelection())
        if (worn.config != nullptr && worn.config->prefabName == config.prefabName) return true;
    return false;
}

void CustomizeCharacterUi::SetAcceptEnabled(bool enabled) {
    ButtonBuy* accept = acceptButton.Get();
    if (accept == nullptr) return;
    accept->EnableIcon(false);
    if (TolvanButton* button = accept->Button.Get()) button->SetInteractable(enabled);
    accept->SetValue(Loca::GetExternal("customization.button.equip"));
}

}  // namespace tolvan
