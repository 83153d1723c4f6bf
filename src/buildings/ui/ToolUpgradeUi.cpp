/*
 * Fills and drives a window that sells the next level of the player's tools. Open and each
 * OwnedToolsChanged event run UpdateList, which rebuilds the rows on the left from the belt and
 * hands every row this window, its position and its selected state. OnToolSelect then fills the
 * detail side for one tool, with its harvestables, price and level lock, and rebinds the upgrade
 * button to that tool and its next level. A tap on it ends in OnClickUpgradeButton, which upgrades
 * at once or goes through a gem popup. The three lists share EntryAt and TrimEntries, which reuse
 * existing children and drop the surplus.
 */
#include "buildings/ui/ToolUpgradeUi.h"

#include <algorithm>
#include <string>
#include <vector>

#include "buildings/ToolBelt.h"
#include "buildings/ui/ToolUpgradeItemUi.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/loca/LocalizableString.h"
#include "economy/PlayerExp.h"
#include "economy/Wallet.h"
#include "economy/records/Price.h"
#include "engine/app/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "ui/kernel/IconTextContainer.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "ui/widgets/IconTextUi.h"
#include "world/design/DesignDB.h"
#include "world/desc/IconDesc.h"
#include "world/desc/SpawnableObjectDesc.h"
#include "world/records/ToolDesc.h"
#include "world/visual/DescIconGenerator.h"

namespace tolvan {

void ToolUpgradeUi::RegisterType() {
    // The static's initialiser runs once however often this is called. The base window and the
    // component types that the fields point to are registered before the window itself.
    static const bool registered = [] {
        UiBuildingWindow::RegisterType();
        PopupHeader::RegisterType();
        ToolUpgradeItemUi::RegisterType();
        engine::TypeRegistry::Register<ToolUpgradeUi>("Tolvan.ToolUpgradeUi")
            .Base<UiBuildingWindow>()
            .Field("toolEntryTemplate", &ToolUpgradeUi::toolEntryTemplate)
            .Field("harvestableEntryTemplate", &ToolUpgradeUi::harvestableEntryTemplate)
            .Field("priceEntryTemplate", &ToolUpgradeUi::priceEntryTemplate)
            .Field("header", &ToolUpgradeUi::header)
            .Field("toolList", &ToolUpgradeUi::toolList)
            .Field("upgradePanel", &ToolUpgradeUi::upgradePanel)
            .Field("upgradeText", &ToolUpgradeUi::upgradeText)
            .Field("upgradePriceList", &ToolUpgradeUi::upgradePriceList)
            .Field("upgradeHarvestablesList", &ToolUpgradeUi::upgradeHarvestablesList)
            .Field("upgradeLevelContainer", &ToolUpgradeUi::upgradeLevelContainer)
            .Field("upgradeLevel", &ToolUpgradeUi::upgradeLevel)
            .Field("upgradeImage", &ToolUpgradeUi::upgradeImage)
            .Field("upgradeButton", &ToolUpgradeUi::upgradeButton)
            .Field("levelLockedContainer", &ToolUpgradeUi::levelLockedContainer)
            .Field("levelLockedText", &ToolUpgradeUi::levelLockedText)
            .Field("upgradeContainer", &ToolUpgradeUi::upgradeContainer);
        return true;
    }();
    (void)registered;
}

void ToolUpgradeUi::OnCreate() {
    UiBuildingWindow::OnCreate();
    // The listener holds a handle rather than a bare this, so a tap that arrives after the window
    // is gone finds null and does nothing.
    const engine::Handle<ToolUpgradeUi> self(this);
    if (header && header->CloseButton)
        header->CloseButton->AddListener([self] {
            if (ToolUpgradeUi* window = self.Get()) window->Close();
        });
    if (header && header->HeaderText) header->HeaderText->SetLocalizedText("toolupgrade.header");
    if (upgradeButton && upgradeButton->TextComponent)
        upgradeButton->TextComponent->SetLocalizedText("toolupgrade.upgradebutton");
}

void ToolUpgradeUi::OnSubscribe() {
    Game::EventBus().Listen<TolvanEvent::OwnedToolsChanged>(this, &ToolUpgradeUi::OnOwnedToolsChanged);
}

// Has to name the same event, object and method as OnSubscribe, since that combination identifies
// the listener to remove.
void ToolUpgradeUi::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::OwnedToolsChanged>(this, &ToolUpgradeUi::OnOwnedToolsChanged);
}

// The list is rebuilt on each opening, so level or tool changes made while the window was closed
// show up without relying on the event.
void ToolUpgradeUi::Open() {
    UiBuildingWindow::Open();
    Game::EventBus().Post<TolvanEvent::MenuButtonPressed>(std::string("ToolUpgrades"));
    UpdateList();
}

// Price entries carry tooltips, so one may still be showing when the window goes; it is closed
// along with it.
void ToolUpgradeUi::Close() {
    UiBuildingWindow::Close();
    if (UiManager* ui = Game::UI().Get())
        if (TooltipUi* tooltip = ui->Catalogue().TooltipUi.NonCreateInstance().Get()) tooltip->Close();
}

// Callers must ask for indexes in ascending order from 0: a new copy is appended, so it is the
// index-th child only when index equals the current child count. Templates are inactive, hence the
// SetActive on the copy; a reused child keeps its state. Null means that no template was set or
// that copying failed.
engine::GameObject* ToolUpgradeUi::EntryAt(engine::Transform& list, int index, const engine::GameObject* entryTemplate) {
    if (index < list.childCount()) return list.GetChild(index)->gameObject();
    if (entryTemplate == nullptr) return nullptr;
    engine::GameObject* made = engine::Object::Instantiate(entryTemplate, &list);
    if (made != nullptr) made->SetActive(true);
    return made;
}

void ToolUpgradeUi::TrimEntries(engine::Transform& list, int keep) {
    // Runs from the back so that destroying a child does not shift the ones still to visit: with 5
    // children and keep 3 it removes index 4, then 3. Keep 0 empties the list.
    for (int i = list.childCount() - 1; i >= keep; --i) engine::Object::DestroyImmediate(list.GetChild(i)->gameObject());
}

void ToolUpgradeUi::UpdateList() {
    std::vector<std::shared_ptr<ToolDesc>> tools = Game::ToolBelt().GetTools();
    // Lowest priority value first; the stable sort leaves tools of equal priority in belt order,
    // so rows do not swap places between refreshes.
    std::stable_sort(tools.begin(), tools.end(), [](const auto& a, const auto& b) { return a->priority < b->priority; });
    DesignDB* db = GetDesignDb();
    // A tool type with a single level has nothing to upgrade to and gets no row. Without a design
    // database no path can be known, so the list ends up empty.
    std::erase_if(tools, [db](const std::shared_ptr<ToolDesc>& tool) {
        return db == nullptr || db->GetToolsOfType(tool->toolType).size() <= 1;
    });
    // The selection is a position in the filtered and sorted list, so it is checked only after
    // both steps. With 3 rows left, a stored 3 falls back to 0 while 2 is kept.
    if (selectedToolIndex >= static_cast<int>(tools.size())) selectedToolIndex = 0;
    engine::Transform* list = toolList.Get();
    if (list == nullptr) return;
    const engine::GameObject* entryTemplate = toolEntryTemplate ? toolEntryTemplate->gameObject() : nullptr;
    for (int i = 0; i < static_cast<int>(tools.size()); ++i) {
        engine::GameObject* child = EntryAt(*list, i, entryTemplate);
        auto* entry = child != nullptr ? child->GetComponent<ToolUpgradeItemUi>() : nullptr;
        if (entry == nullptr) {
            engine::Debug::LogError("An ToolUpgradeItemUi component is missing on a tool list entry!");
            return;
        }
        entry->SetTool(this, i, i == selectedToolIndex, tools[static_cast<std::size_t>(i)]);
    }
    TrimEntries(*list, static_cast<int>(tools.size()));
}

ToolUpgradeItemUi* ToolUpgradeUi::OnToolSelect(int index, const std::shared_ptr<ToolDesc>& toolDesc,
                                               const std::shared_ptr<ToolDesc>& next) {
    // The old row must be looked up before selectedToolIndex is overwritten below. The result
    // stays null when the same row is chosen again or the old position no longer has a child; the
    // pointer is only borrowed from the list.
    ToolUpgradeItemUi* previous = nullptr;
    if (index != selectedToolIndex && toolList && selectedToolIndex < toolList->childCount())
        previous = toolList->GetChild(selectedToolIndex)->gameObject()->GetComponent<ToolUpgradeItemUi>();
    // At the top level there is no next desc, so the tool itself is shown; toolDesc must therefore
    // not be null in that case. The level text and price list are then left as they were, and
    // their containers are switched off below.
    const ToolDesc& shown = next != nullptr ? *next : *toolDesc;
    if (upgradeText) upgradeText->SetText(LocalizableString::Get(shown.locaName));
    if (upgradeImage) upgradeImage->SetSprite(shown.Icon);
    UpdateHarvestablesList(shown, MaxHarvestablesToShow);
    if (next != nullptr) {
        if (upgradeLevel) upgradeLevel->SetText(std::to_string(next->toolLevel));
        UpdateUpgradePrice(next->upgradePrice);
    }
    if (upgradeLevelContainer) upgradeLevelContainer->SetActive(next != nullptr);
    if (upgradeContainer) upgradeContainer->SetActive(next != nullptr);
    if (next != nullptr) {
        // Reaching the requirement exactly is enough: for a level that needs 12, a player at 11
        // sees the lock text and no button, and a player at 12 sees the button.
        const bool levelReached = Game::PlayerExp().Level() >= next->levelRequirement;
        if (upgradeButton) upgradeButton->gameObject()->SetActive(levelReached);
        if (levelLockedContainer) levelLockedContainer->SetActive(!levelReached);
        if (levelLockedText)
            levelLockedText->SetText(
                LocalizableString("toolupgrade.levelrequired", "level", next->levelRequirement, false).ToString());
    }
    if (upgradeButton) {
        // Each selection adds a listener, so the earlier one has to go first; otherwise one tap
        // would also request upgrades for the tools selected before. This clears listeners added
        // elsewhere too. The new listener copies both shared pointers, which keeps the descs alive
        // until the tap.
        upgradeButton->RemoveAllListeners();
        const engine::Handle<ToolUpgradeUi> self(this);
        upgradeButton->AddListener([self, toolDesc, next] {
            if (ToolUpgradeUi* window = self.Get()) window->OnClickUpgradeButton(toolDesc, next);
        });
    }
    selectedToolIndex = index;
    return previous;
}

std::function<bool(const SpawnableObjectDesc&, int32_t&)>& ToolUpgradeUi::HarvestableListing() {
    // One function object for the whole program, returned by reference so that a caller can assign
    // the rule.
    static std::function<bool(const SpawnableObjectDesc&, int32_t&)> listing;
    return listing;
}

std::vector<std::shared_ptr<SpawnableObjectDesc>> ToolUpgradeUi::ListedHarvestables(const ToolDesc& toolDesc, int max,
                                                                                 DesignDB& db) {
    std::vector<std::pair<int32_t, std::shared_ptr<SpawnableObjectDesc>>> listed;
    const auto& listing = HarvestableListing();
    for (const int32_t descId : toolDesc.harvestableDescIds) {
        // The limit counts accepted records only and applies before sorting; ids without a record
        // or refused by the rule use up no place. With max 3 and accepted keys 5, 1, 3, 0, the
        // fourth is never looked at and the result is ordered 1, 3, 5.
        if (static_cast<int>(listed.size()) >= max) break;
        auto desc = db.GetById<SpawnableObjectDesc>(descId);
        if (desc == nullptr) continue;
        int32_t priority = 0;
        if (listing && !listing(*desc, priority)) continue;
        listed.emplace_back(priority, std::move(desc));
    }
    std::stable_sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<SpawnableObjectDesc>> shown;
    for (auto& [priority, desc] : listed) shown.push_back(std::move(desc));
    return shown;
}

void ToolUpgradeUi::UpdateHarvestablesList(const ToolDesc& toolDesc, int maxHarvestablesToShow) {
    DesignDB* db = GetDesignDb();
    engine::Transform* list = upgradeHarvestablesList.Get();
    if (db == nullptr || list == nullptr) return;
    const std::vector<std::shared_ptr<SpawnableObjectDesc>> shown =
        ListedHarvestables(toolDesc, maxHarvestablesToShow, *db);
    for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
        engine::GameObject* child = EntryAt(*list, i, harvestableEntryTemplate.Get());
        auto* entry = child != nullptr ? child->GetComponent<IconTextUi>() : nullptr;
        if (entry == nullptr) {
            engine::Debug::LogError("An IconTextUi component is missing on an entry in the tool feature list!");
            return;
        }
        const SpawnableObjectDesc& desc = *shown[static_cast<std::size_t>(i)];
        // Without an installed icon generator the entry still gets its text. The icon is requested
        // at the size of the image's rectangle, with fractions cut off, so 96.7 becomes 96.
        if (DescIconGenerator* icons = DescIconGenerator::Installed(); icons != nullptr && entry->image) {
            const auto* rect = dynamic_cast<const engine::RectTransform*>(entry->image->transform());
            const engine::Rect area = rect != nullptr ? rect->rect() : engine::Rect();
            entry->SetIcon(icons->CreateIconFromCopy(desc, static_cast<int>(area.width), static_cast<int>(area.height)));
        }
        entry->SetText(LocalizableString::Get(desc.locaName));
    }
    TrimEntries(*list, static_cast<int>(shown.size()));
}

void ToolUpgradeUi::UpdateUpgradePrice(const Price& upgradePrice) {
    engine::Transform* list = upgradePriceList.Get();
    if (list == nullptr) return;
    DesignDB* db = GetDesignDb();
    for (int i = 0; i < static_cast<int>(upgradePrice.entries.size()); ++i) {
        engine::GameObject* child = EntryAt(*list, i, priceEntryTemplate.Get());
        auto* entry = child != nullptr ? child->GetComponent<IconTextContainer>() : nullptr;
        if (entry == nullptr) {
            engine::Debug::LogError("An IconTextContainer component is missing on an entry in the tool upgrade list!");
            return;
        }
        const DescAmount& part = upgradePrice.entries[static_cast<std::size_t>(i)];
        // An unknown desc still shows its amount, just without an icon. The last argument tells
        // whether this part is covered: 50 owned of 50 needed counts, 49 does not.
        const auto desc = db != nullptr ? db->GetById<IconDesc>(part.descId) : nullptr;
        entry->SetAmountAndIcon(part.amount, desc ? desc->Icon : nullptr, Game::GetOwnedAmount(part.descId) >= part.amount);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(entry->transform()); rect != nullptr && TooltipUi::CanCreate()) {
            // The id is copied because the callback can run long after this call, when the price
            // that part refers to may be gone. The desc is looked up each time the callback runs.
            const int32_t descId = part.descId;
            TooltipHelper::SetupAsDescriptionTooltip(TooltipUi::GetInstance(), rect, [db, descId]() -> const ObjDesc* {
                return db != nullptr ? db->GetById(descId).get() : nullptr;
            });
        }
    }
    TrimEntries(*list, static_cast<int>(upgradePrice.entries.size()));
}

void ToolUpgradeUi::OnClickUpgradeButton(const std::shared_ptr<ToolDesc>& toolDesc,
                                         const std::shared_ptr<ToolDesc>& next) {
    if (toolDesc == nullptr || next == nullptr) return;
    const engine::Handle<ToolUpgradeUi> self(this);
    // Shared by the direct path and the popup, whose confirmation may come after this window is
    // gone. The window is then skipped but the upgrade still runs, with both descs kept alive by
    // the captured pointers. The window closes before the belt changes.
    auto upgrade = [self, toolDesc, next] {
        if (ToolUpgradeUi* window = self.Get()) window->Close();
        Game::ToolBelt().UpgradeTool(*toolDesc, next.get());
    };
    if (Game::CanAfford(next->upgradePrice)) {
        upgrade();
    } else if (UiManager* ui = Game::UI().Get()) {
        // Only the part the player cannot cover is converted to gems and offered in the popup; the
        // upgrade itself waits in the callback passed to it.
        const Price missing = Game::SubtractAffordedPrice(next->upgradePrice);
        const int32_t gems = Wallet::GetValueInHardCurrency(missing);
        ui->OpenElement<ConfirmPurchaseSubstitutionPopup>([&](ConfirmPurchaseSubstitutionPopup& popup) {
            popup.Setup(missing, gems, "popup.confirmpurchasesubstitution.toolupgrade.header",
                        "popup.confirmpurchasesubstitution.toolupgrade.message",
                        "popup.confirmpurchasesubstitution.toolupgrade.cancel", upgrade, nullptr, true);
        });
    }
    // Posted on every path past the null check, so it reports the tap and not a completed upgrade.
    Game::EventBus().Post<TolvanEvent::UiElementInteracted>(std::string(UpgradeButtonUiElementPrefix));
}

}  // namespace tolvan
