/*
 * Shows one upgradable building at a time with its picture, stat change and the cost of its next
 * tier, and lets the player cycle through the others. FilterAndSort builds the cycle, and
 * DisplayWindow stores the chosen view and its tier, which the other methods then read, so it has
 * to run before them. Upgrading sends one payment request per unpaid resource, after a gem
 * confirmation if the stock falls short. Nothing is upgraded locally: when an answer brings a
 * different tier, the window closes.
 */
#include "buildings/ui/BuildingUpgradeUi.h"

#include <algorithm>
#include <string>

#include "buildings/ui/BuildingUpgradeElementUi.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "core/loca/LocalizableString.h"
#include "economy/Wallet.h"
#include "economy/records/Price.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "production/Storage.h"
#include "protocol/BuildingPayUpgradeRequestModule.h"
#include "protocol/BuildingUpgradeResponseModule.h"
#include "render/CameraBehaviourManager.h"
#include "ui/icons/DescIconSnapshots.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "world/scene/LevelController.h"

namespace tolvan {

void BuildingUpgradeUi::RegisterType() {
    // The cycling buttons belong to the base; the registry wants them as this class's members.
    using ButtonField = engine::Handle<TolvanButton> BuildingUpgradeUi::*;
    // The base, header and row types are registered first because the fields below refer to them.
    // The static initialiser makes repeated calls harmless.
    static const bool registered = [] {
        BaseWindow::RegisterType();
        PopupHeader::RegisterType();
        BuildingUpgradeElementUi::RegisterType();
        engine::TypeRegistry::Register<BuildingUpgradeUi>("Tolvan.BuildingUpgradeUi")
            .Base<BaseWindow>()
            .Field("nextBuildingButton", static_cast<ButtonField>(&BuildingUpgradeUi::nextBuildingButton))
            .Field("previousBuildingButton", static_cast<ButtonField>(&BuildingUpgradeUi::previousBuildingButton))
            .Field("header", &BuildingUpgradeUi::header)
            .Field("upgradeButton", &BuildingUpgradeUi::upgradeButton)
            .Field("buildingPreview", &BuildingUpgradeUi::buildingPreview)
            .Field("buildingLabel", &BuildingUpgradeUi::buildingLabel)
            .Field("statsContainer", &BuildingUpgradeUi::statsContainer)
            .Field("statsDescriptionLabel", &BuildingUpgradeUi::statsDescriptionLabel)
            .Field("currentStatsLabel", &BuildingUpgradeUi::currentStatsLabel)
            .Field("upgradedStatsLabel", &BuildingUpgradeUi::upgradedStatsLabel)
            .Field("requirements", &BuildingUpgradeUi::requirements);
        return true;
    }();
    (void)registered;
}

void BuildingUpgradeUi::OnCreate() {
    BaseWindow::OnCreate();
    // The button callbacks hold a handle, so a press that arrives after the window is destroyed
    // does nothing.
    const engine::Handle<BuildingUpgradeUi> self(this);
    if (header && header->CloseButton)
        header->CloseButton->AddListener([self] {
            if (BuildingUpgradeUi* window = self.Get()) window->Close();
        });
    if (header && header->HeaderText) header->HeaderText->SetLocalizedText("buildingupgrade.header");
    if (upgradeButton) {
        if (upgradeButton->TextComponent) upgradeButton->TextComponent->SetLocalizedText("buildingupgrade.upgradebutton");
        upgradeButton->AddListener([self] {
            if (BuildingUpgradeUi* window = self.Get()) window->UpgradeBuilding();
        });
    }
    ConnectCycleButtons();
}

void BuildingUpgradeUi::Open() {
    // A set-up that refused its building leaves nothing to show: opening after it would
    // show the window empty.
    if (!buildingView) return;
    BaseWindow::Open();
}

void BuildingUpgradeUi::OnSubscribe() {
    Game::EventBus().Listen<TolvanEvent::OnBuildingUpgrade>(this, &BuildingUpgradeUi::UpdateState);
}

void BuildingUpgradeUi::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::OnBuildingUpgrade>(this, &BuildingUpgradeUi::UpdateState);
}

// Rebuilds the cycle from scratch: the base pass works on cycleElements, so these are set before
// it, and its result is then narrowed and ordered here.
void BuildingUpgradeUi::FilterAndSort() {
    // The cycle's members are the upgradable views the scene has spawned.
    cycleElements = UpgradableBuildingView::UpgradableBuildings();
    CyclerWindow::FilterAndSort();
    // Has to come before the sort, whose key dereferences both the view and its desc.
    std::erase_if(FilteredAndSortedElements, [](const Element& view) { return !view || !view->IsUpgradable(); });
    // Groups buildings by the stat they improve, then by the player level their current tier asks
    // for: of two with the same stat and levels 9 and 4, the one with 4 comes first. The clamp to
    // 0 keeps a negative tier from turning into a huge index.
    auto key = [](const Element& view) {
        const UpgradableBuildingDesc& desc = *view->UpgradableDesc();
        return std::pair(GetStatSortingValue(desc.upgradeStat),
                         desc.buildingTiers[static_cast<std::size_t>(std::max(view->UpgradeTier, 0))].minPlayerLevel);
    };
    std::stable_sort(FilteredAndSortedElements.begin(), FilteredAndSortedElements.end(),
                     [&](const Element& a, const Element& b) { return key(a) < key(b); });
}

// Gives the tier after the stored one, or null when there is no view, no desc or no further tier.
// With three tiers, a stored 1 gives index 2, while a stored 2 gives null. A stored -1 would make
// index 0 and pass the size test, so it is ruled out separately. The pointer leads into the desc
// and is not owned.
const BuildingTier* BuildingUpgradeUi::NextTier() const {
    const UpgradableBuildingView* view = buildingView.Get();
    const UpgradableBuildingDesc* desc = view != nullptr ? view->UpgradableDesc() : nullptr;
    const auto next = static_cast<std::size_t>(upgradeTier + 1);
    return desc != nullptr && upgradeTier >= 0 && next < desc->buildingTiers.size() ? &desc->buildingTiers[next] : nullptr;
}

// Fills the window for one building, or refuses and closes if the view is gone or cannot be
// upgraded.
void BuildingUpgradeUi::DisplayWindow(const Element& element) {
    UpgradableBuildingView* view = element.Get();
    if (view == nullptr || !view->IsUpgradable()) {
        // clang-format off
        constexpr const char* refusal = "This building currently can not be upgraded, the BuildingUpgradeUi should not accessible for this buildingView.";
        // clang-format on
        engine::Debug::LogError(std::string(refusal) + (view != nullptr ? view->name() : std::string()));
        // Clearing the view is what makes a following Open return without showing anything.
        buildingView = {};
        Close();
        return;
    }
    // The view and tier are stored before anything is drawn, because NextTier, IsResourcePaid,
    // ShowPicture and ShowStats all read them from the window.
    buildingView = element;
    upgradeTier = view->UpgradeTier;
    const UpgradableBuildingDesc& desc = *view->UpgradableDesc();
    ShowPicture(*view);
    // Tiers count from 0 while levels count from 1, and the label names the level being bought: a
    // building at tier 0 is shown as level 2.
    if (buildingLabel)
        buildingLabel->SetText(LocalizableString::Get(desc.locaName) + " " +
                               LocalizableString("buildingupgrade.buildinglevel", "level", upgradeTier + 2, false).ToString());
    if (statsDescriptionLabel) statsDescriptionLabel->SetText(LocalizableString::Get(desc.upgradeLocaDescription));
    // NextTier is dereferenced unchecked here and in ShowStats, which rests on IsUpgradable
    // holding only for views with a further tier.
    const std::vector<DescAmount>& cost = NextTier()->upgradeCost.entries;
    if (cost.size() > requirements.size())
        engine::Debug::LogWarningFormat("BuildingUpgradeUi: {} asks for {} resources, the window shows {}", desc.name,
                                        cost.size(), requirements.size());
    // The number of rows is fixed by the layout. Rows beyond the cost are hidden, so going from a
    // building with four resources to one with two leaves no old rows behind; costs beyond the
    // rows are only logged.
    for (std::size_t i = 0; i < requirements.size(); ++i) {
        BuildingUpgradeElementUi* row = requirements[i].Get();
        if (row == nullptr) continue;
        row->gameObject()->SetActive(i < cost.size());
        if (i < cost.size()) row->Setup(view->ObjectId, cost[i], IsResourcePaid(cost[i].descId));
    }
    if (CameraBehaviourManager* camera = LevelController::CurrentCameraManager())
        camera->ApproachPosition(view->Position(), camera->GetCurrentZoomLevel(), 1.0f, true);
    ShowStats(desc);
}

// Prefers the tier's own icon and otherwise renders a snapshot of the building at its current
// tier. Without a snapshot generator or a rectangle to size it by, the preview keeps the sprite it
// had.
void BuildingUpgradeUi::ShowPicture(const UpgradableBuildingView& view) {
    if (!buildingPreview) return;
    const UpgradableBuildingDesc& desc = *view.UpgradableDesc();
    const auto tier = static_cast<std::size_t>(upgradeTier);
    // The list of tier variants can be shorter than the tier number, so the bound is tested before
    // the icon is read.
    if (tier < desc.TierVariants.size() && desc.TierVariants[tier].OverrideIcon) {
        buildingPreview->SetSprite(desc.TierVariants[tier].OverrideIcon);
        return;
    }
    auto* snapshots = dynamic_cast<DescIconSnapshots*>(DescIconGenerator::Installed());
    const auto* rect = dynamic_cast<const engine::RectTransform*>(buildingPreview->transform());
    if (snapshots == nullptr || rect == nullptr) return;
    buildingPreview->SetSprite(snapshots->CreateIconFromBuilding(static_cast<int>(rect->rect().width),
                                                                 static_cast<int>(rect->rect().height), desc,
                                                                 upgradeTier, view.VariantId));
}

void BuildingUpgradeUi::ShowStats(const UpgradableBuildingDesc& desc) {
    const bool shown = desc.upgradeStat != BuildingUpgradeStat::NONE;
    if (statsContainer) statsContainer->SetActive(shown);
    if (!shown) return;
    const int32_t current = GetCurrentValue(desc.upgradeStat);
    // Adds the gain between the two tiers to the current value, which also works when that value
    // is a total over many buildings. A capacity of 300 with tier values 50 and 80 becomes 330;
    // for rooms, the current value is the tier's own, so 2 + 3 - 2 gives 3.
    const int32_t upgraded =
        current + NextTier()->upgradeValue - desc.buildingTiers[static_cast<std::size_t>(upgradeTier)].upgradeValue;
    if (currentStatsLabel) currentStatsLabel->SetText(std::to_string(current));
    if (upgradedStatsLabel) upgradedStatsLabel->SetText(std::to_string(upgraded));
}

bool BuildingUpgradeUi::IsResourcePaid(int32_t descId) const {
    const UpgradableBuildingView* view = buildingView.Get();
    if (view == nullptr) return false;
    const auto& paid = view->UpgradeResourcesPaid;
    return std::find(paid.begin(), paid.end(), descId) != paid.end();
}

// Rooms are counted for this building alone, while storage capacity is the player's whole store. A
// result of -1 stands for no value.
int32_t BuildingUpgradeUi::GetCurrentValue(BuildingUpgradeStat stat) const {
    const UpgradableBuildingView* view = buildingView.Get();
    const UpgradableBuildingDesc* desc = view != nullptr ? view->UpgradableDesc() : nullptr;
    switch (stat) {
        case BuildingUpgradeStat::ROOMS:
            return desc != nullptr ? desc->buildingTiers[static_cast<std::size_t>(upgradeTier)].upgradeValue : -1;
        case BuildingUpgradeStat::STORAGE_CAPACITY: return Game::Items().Capacity;
        default: return -1;
    }
}

// Pays whatever is still unpaid in one go. Resources already paid are left out first, so they
// count neither towards the gem price nor among the requests.
void BuildingUpgradeUi::UpgradeBuilding() {
    const BuildingTier* next = NextTier();
    if (next == nullptr) return;
    std::vector<DescAmount> unpaid;
    for (const DescAmount& entry : next->upgradeCost.entries)
        if (!IsResourcePaid(entry.descId)) unpaid.push_back(entry);
    const Price remaining = Game::SubtractAffordedPrice(Price::CreatePrice(unpaid));
    const int32_t gems = Wallet::GetValueInHardCurrency(remaining);
    // No gems needed means the stock covers the rest, so the payment goes out without a popup.
    if (gems <= 0) {
        ConfirmUpgrade(unpaid);
        return;
    }
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    const engine::Handle<BuildingUpgradeUi> self(this);
    ui->OpenElement<ConfirmPurchaseSubstitutionPopup>([&](ConfirmPurchaseSubstitutionPopup& popup) {
        popup.Setup(
            remaining, gems, SubstitutionHeaderKey, SubstitutionMessageKey, SubstitutionCancelKey,
            [self, unpaid] {
                if (BuildingUpgradeUi* window = self.Get()) window->ConfirmUpgrade(unpaid);
            },
            nullptr, true);
    });
}

// Sends a separate request for each resource, the same kind a single row sends. The view is looked
// up again, as it may have disappeared while the popup was open.
void BuildingUpgradeUi::ConfirmUpgrade(const std::vector<DescAmount>& unpaidEntries) {
    const UpgradableBuildingView* view = buildingView.Get();
    if (view == nullptr) return;
    for (const DescAmount& entry : unpaidEntries)
        ModuleSender::SendToServer(protocol::BuildingPayUpgradeRequestModule(view->ObjectId, entry.descId));
}

void BuildingUpgradeUi::UpdateState(const protocol::BuildingUpgradeResponseModule& data) {
    // Only the shown building's answers count: another building's tier says nothing of it.
    const UpgradableBuildingView* view = buildingView.Get();
    if (!IsShown || (view != nullptr && data.objId != view->ObjectId)) return;
    // An answer with the same tier is a part payment: the window stays open and the rows update
    // their own marks. With tier 1 shown, an answer of tier 2 means the upgrade went through, so
    // the displayed cost and stats no longer apply.
    if (data.upgradeTier != upgradeTier) Close();
}

}  // namespace tolvan
