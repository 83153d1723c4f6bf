// The wardrobe's tabs and their grid: a tab fills the grid one tile per 0.05 s, a remove
// tile first where the tab allows taking its category off.

#include <algorithm>

#include "avatars/CustomizationPartRenderer.h"
#include "avatars/SkinSwapper.h"
#include "avatars/records/CustomizationDesc.h"
#include "avatars/ui/CharacterSpecialCustomization.h"
#include "avatars/ui/CustomizeCharacterUi.h"
#include "buildings/PlayerCustomizationDataModel.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiPresenter.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/widgets/EquipmentItemUi.h"
#include "world/design/DesignDB.h"

namespace tolvan {

namespace {

// Fills the grid under itemPanel for the tab that is switched on and turns tile clicks into
// changes of the selection. BindTabs connects the tab toggles; a switched-on part tab starts
// PopulateTab, which clears the grid and adds tiles through CreateUiItem. A part tile's listener
// then goes to OnPartTileChanged, the remove tile's to RemovePart. The methods share one
// population handle and one populating flag, so StopPopulation has to come before a new fill is
// started. Listeners hold the window by handle and do nothing to it once it is gone.
const engine::Color kRemoveTileTint(0.0f, 0.0f, 0.0f, 0.3647059f);

engine::ToggleGroup* GroupOf(engine::Transform* panel) {
    return panel != nullptr ? panel->gameObject()->GetComponent<engine::ToggleGroup>() : nullptr;
}

}  // namespace

void CustomizeCharacterUi::BindTabs() {
    const engine::Handle<CustomizeCharacterUi> self(this);
    if (SkinTabToggleUI* special = specialCustomizationTab.Get(); special != nullptr && special->Toggle)
        special->Toggle->onValueChanged.AddListener([self](bool isOn) {
            if (CustomizeCharacterUi* window = self.Get()) window->OnSpecialTabToggled(isOn);
        });
    for (const SkinTabUI& tab : tabs) {
        SkinTabToggleUI* button = tab.skinTabToggle.Get();
        if (button == nullptr || !button->Toggle) continue;
        // The listener and selectedSkinTab keep the address of an element of tabs, so the vector
        // must not grow, shrink or be reassigned after binding.
        const SkinTabUI* bound = &tab;
        button->Toggle->onValueChanged.AddListener([self, bound](bool isOn) {
            if (CustomizeCharacterUi* window = self.Get()) window->OnSkinTabToggled(*bound, isOn);
        });
    }
}

void CustomizeCharacterUi::OnSkinTabToggled(const SkinTabUI& tab, bool isOn) {
    if (!isOn) return;
    // Comes before the fill, because IsEquipped reads the model and would preselect a part that is
    // only tried on. It also lets the accept button go on below, as only the selection is left on
    // the model.
    RemoveTriedOnPart();
    engine::ToggleGroup* group = GroupOf(itemPanel.Get());
    // PopulateTab reads this value at its start as the one to restore, so it is set before the
    // coroutine is started.
    if (group != nullptr) group->allowSwitchOff = tab.allowRemoval;
    selectedSkinTab = &tab;
    selectedToggleGroup = engine::Handle<engine::ToggleGroup>(group);
    SetAcceptEnabled(true);
    StopPopulation();
    population = StartCoroutine(PopulateTab(tab, group));
}

void CustomizeCharacterUi::OnSpecialTabToggled(bool isOn) {
    if (CharacterSpecialCustomization* special = specialCustomiaztionContent.Get()) special->gameObject()->SetActive(isOn);
    if (!isOn) return;
    // A fill still running would add its next tile to the grid just cleared.
    StopPopulation();
    ClearTiles();
    RemoveTriedOnPart();
    selectedSkinTab = nullptr;
    selectedToggleGroup = {};
    SetAcceptEnabled(true);
}

void CustomizeCharacterUi::OnInventoryUnlockUpdated(const std::vector<DescAmount>&) {
    if (selectedSkinTab == nullptr) return;
    StopPopulation();
    // The tiles fixed their owned state when they were made, so an unlock needs a new fill to
    // show.
    population = StartCoroutine(PopulateTab(*selectedSkinTab, selectedToggleGroup.Get()));
}

void CustomizeCharacterUi::StopPopulation() {
    population.Stop();
    population = {};
    // A stopped coroutine does not reach its own reset, so the flag is cleared here.
    populating = false;
}

void CustomizeCharacterUi::ClearTiles() {
    engine::Transform* panel = itemPanel.Get();
    if (panel == nullptr) return;
    engine::ToggleGroup* group = GroupOf(panel);
    // The list is taken before the loop, since detaching a child changes the panel's children.
    const engine::Transform::ChildList tiles = panel->children();
    for (engine::Transform* child : tiles) {
        if (auto* toggle = child->gameObject()->GetComponent<engine::Toggle>(); toggle != nullptr && group != nullptr)
            group->UnregisterToggle(toggle);
        child->SetParent(nullptr);
        engine::Object::Destroy(child->gameObject());
    }
}

std::vector<EquipmentItemUi*> CustomizeCharacterUi::Tiles() const {
    std::vector<EquipmentItemUi*> tiles;
    if (engine::Transform* panel = itemPanel.Get()) {
        for (engine::Transform* child : panel->children())
            if (auto* tile = child->gameObject()->GetComponent<EquipmentItemUi>()) tiles.push_back(tile);
    }
    return tiles;
}

// Runs across several waits and holds tab by reference, so the caller has to pass an element of
// tabs, not a temporary.
engine::Routine CustomizeCharacterUi::PopulateTab(const SkinTabUI& tab, engine::ToggleGroup* group) {
    populating = true;
    const bool rememberedSwitchOff = group != nullptr ? group->allowSwitchOff : false;
    // Lets the group have no tile on while the grid fills and the worn part's tile may still be to
    // come. The remembered setting returns with the first preselected tile, or at the latest after
    // the loop.
    if (group != nullptr) group->allowSwitchOff = true;
    ClearTiles();
    if (partRenderer) partRenderer->Release();
    if (tab.allowRemoval) AddRemoveTile(tab, group, rememberedSwitchOff);
    SkinSwapper* preview = swapper.Get();
    std::vector<const PartConfig*> shown;
    if (preview != nullptr && MyDataModel) shown = MyDataModel->GetData(preview->configs, tab.Parts()).Configs;
    for (const PartConfig* config : shown) {
        // The preview can go away during a wait; breaking instead of returning still restores the
        // group and clears populating.
        if (swapper.Get() == nullptr) break;
        AddPartTile(*config, group, rememberedSwitchOff);
        // The wait follows the last tile too: with 12 parts there are 12 waits, about 0.6 s in
        // all, before populating turns false.
        co_await engine::WaitForSeconds{TileDelaySeconds};
    }
    if (group != nullptr) group->allowSwitchOff = rememberedSwitchOff;
    populating = false;
    const auto owned = std::count_if(shown.begin(), shown.end(), [](const PartConfig* config) {
        return !Game::IsGameMode() || Game::IsUnlocked(config->descId);
    });
    engine::UiPresenter::Notice("wardrobe: the " + tab.partsString + " tab shows " + std::to_string(shown.size()) +
                                (shown.size() == 1 ? " part, " : " parts, ") + std::to_string(owned) + " owned");
}

void CustomizeCharacterUi::AddRemoveTile(const SkinTabUI& tab, engine::ToggleGroup* group, bool rememberedSwitchOff) {
    const std::vector<std::string> keys = tab.Parts();
    // Off as soon as any of the tab's categories is worn: a tab of several categories would
    // otherwise show the remove tile and the worn part on together.
    const bool preSelected = std::none_of(keys.begin(), keys.end(), [this](const std::string& key) {
        return std::find(selectionOrder.begin(), selectionOrder.end(), key) != selectionOrder.end();
    });
    const engine::Handle<CustomizeCharacterUi> self(this);
    EquipmentItemUi* tile = CreateUiItem(nullptr, preSelected, group, [self, keys](bool) {
        CustomizeCharacterUi* window = self.Get();
        if (window == nullptr) return;
        for (const std::string& key : keys) window->RemovePart(key);
        window->SetAcceptEnabled(true);
    });
    if (tile == nullptr) return;
    if (preSelected && group != nullptr) group->allowSwitchOff = rememberedSwitchOff;
    tile->SetLocked(false);
    engine::Image* picture = tile->Image();
    SkinTabToggleUI* button = tab.skinTabToggle.Get();
    if (picture == nullptr) return;
    if (button != nullptr && button->TabIcon) picture->SetSprite(button->TabIcon->sprite());
    picture->preserveAspect = true;
    picture->SetColor(kRemoveTileTint);
    picture->transform()->SetLocalScale(engine::Vector3(0.7f, 0.7f, 1.0f));
}

void CustomizeCharacterUi::AddPartTile(const PartConfig& config, engine::ToggleGroup* group, bool rememberedSwitchOff) {
    const bool owned = !Game::IsGameMode() || Game::IsUnlocked(config.descId);
    // A missing record is only logged; the tile is still made, as a locked one.
    if (!owned && config.GetCustomizationDesc() == nullptr)
        engine::Debug::LogError("Unowned customization id not found int design db: " + std::to_string(config.descId));
    const bool preSelected = IsEquipped(config);
    // Marked seen before ShouldDisplayNotification is asked below, so that a part already worn is
    // not announced as new.
    if (preSelected) OnContentSeen(config);
    const engine::Handle<CustomizeCharacterUi> self(this);
    const PartConfig* part = &config;
    // The listener keeps owned as it is at this moment and the part by address, so the configs
    // have to outlive the tile.
    EquipmentItemUi* tile = CreateUiItem(part, preSelected, group, [self, part, owned](bool isSelected) {
        if (CustomizeCharacterUi* window = self.Get()) window->OnPartTileChanged(*part, owned, isSelected);
    });
    if (tile == nullptr) return;
    if (preSelected && group != nullptr) group->allowSwitchOff = rememberedSwitchOff;
    tile->SetLocked(!owned);
    if (Game::IsGameMode()) tile->SetDisplayNotification(ShouldDisplayNotification(config));
    const SkinSwapper* preview = swapper.Get();
    if (partRenderer && preview != nullptr) {
        if (engine::RawImage* picture = tile->RawImage())
            picture->runtimeTexture = partRenderer->Render(config, preview->GetSkinColor(), preview->GetHairColor(),
                                                           TileImageWidth, TileImageHeight);
    }
}

// Returns null without a template, a panel or an EquipmentItemUi on the copy. Without a group or a
// toggle the tile comes back with no listener, so it is shown but clicks do not reach the
// selection. A null config stands for the remove tile, which gets no tooltip.
EquipmentItemUi* CustomizeCharacterUi::CreateUiItem(const PartConfig* config, bool isPreSelected,
                                                     engine::ToggleGroup* group, std::function<void(bool)> onClick) {
    engine::Transform* panel = itemPanel.Get();
    if (itemTemplate.empty() || panel == nullptr) return nullptr;
    engine::GameObject* copy = itemTemplate.Instantiate(panel);
    auto* tile = copy != nullptr ? copy->GetComponent<EquipmentItemUi>() : nullptr;
    if (tile == nullptr) {
        engine::Debug::LogError("CustomizeCharacterUi: the tile template has no EquipmentItemUi");
        if (copy != nullptr) engine::Object::Destroy(copy);
        return nullptr;
    }
    if (config != nullptr && Game::IsGameMode()) {
        const int32_t descId = config->descId;
        TooltipHelper::AttachHudDescriptionTooltip(copy->GetComponent<engine::RectTransform>(), [descId]() -> const ObjDesc* {
            DesignDB* db = GetDesignDb();
            return db != nullptr ? db->GetById<CustomizationDesc>(descId).get() : nullptr;
        });
    }
    engine::Toggle* toggle = tile->toggle.Get();
    if (group == nullptr || toggle == nullptr) return tile;
    // Set before any listener, so preselecting runs no handler.
    toggle->SetIsOnWithoutNotify(isPreSelected);
    tile->SetToggleGroup(group);
    toggle->onValueChanged.AddListener(std::move(onClick));
    const engine::Handle<CustomizeCharacterUi> self(this);
    const engine::Handle<EquipmentItemUi> tileHandle(tile);
    // Selecting a part marks it seen, which can lower the count on a tab, so the tabs are
    // recounted after a change.
    toggle->onValueChanged.AddListener([self, tileHandle](bool) {
        if (EquipmentItemUi* changed = tileHandle.Get()) changed->SetDisplayNotification(false);
        CustomizeCharacterUi* window = self.Get();
        if (window != nullptr && Game::IsGameMode()) window->UpdateNotificationBadgesOfTabs();
    });
    return tile;
}

void CustomizeCharacterUi::OnPartTileChanged(const PartConfig& config, bool owned, bool isSelected) {
    engine::ToggleGroup* group = selectedToggleGroup.Get();
    // A call with isSelected false can also mean that another tile took over; only when no tile is
    // left on does the category come off.
    const bool anyOn = group != nullptr && group->AnyTogglesOn();
    SkinSwapper* preview = swapper.Get();
    if (isSelected) {
        SelectPart(config, !owned);
        if (preview != nullptr) preview->PlayDressChangeEffect(config);
    }
    if (!anyOn) {
        RemovePart(config.GetCategoryKey());
        SetAcceptEnabled(true);
    }
    // An owned part switched on gives true, an unowned one false. When the last tile goes off,
    // anyOn is false and the result is true whether or not the part was owned.
    SetAcceptEnabled(owned || !anyOn);
}

}  // namespace tolvan
