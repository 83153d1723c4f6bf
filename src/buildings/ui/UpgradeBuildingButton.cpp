/*
 * Keeps a button in step with the upgrade state of one building view. OnEnable finds the
 * surrounding building window and passes its view to Setup, which checks for a missing desc, the
 * last tier and the player level in that order and shows the first obstacle through ShowState. The
 * state is worked out only when Setup runs, so a later change of tier or level needs another call.
 * A tap reads the stored handle again and opens the upgrade window.
 */
#include "buildings/ui/UpgradeBuildingButton.h"

#include <string>
#include <utility>

#include "buildings/ui/BuildingUpgradeUi.h"
#include "buildings/ui/UiBuildingWindow.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/loca/LocalizableString.h"
#include "economy/PlayerExp.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "ui/kernel/UiManager.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"

namespace tolvan {

void UpgradeBuildingButton::RegisterType() {
    static const bool registered = [] {
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<UpgradeBuildingButton>("Tolvan.UpgradeBuildingButton").Base<TolvanButton>();
        return true;
    }();
    (void)registered;
}

void UpgradeBuildingButton::Awake() {
    TolvanButton::Awake();
    // Guards against a repeated Awake, which would add a second listener and open the window twice
    // per tap.
    if (listening) return;
    listening = true;
    const engine::Handle<UpgradeBuildingButton> self(this);
    AddListener([self] {
        if (UpgradeBuildingButton* button = self.Get()) button->OpenUpgradeWindow();
    });
}

void UpgradeBuildingButton::OnEnable() {
    TolvanButton::OnEnable();
    // In a building's own window the button offers that building's upgrade.
    if (auto* window = GetComponentInParent<UiBuildingWindow>(true))
        Setup(dynamic_cast<UpgradableBuildingView*>(window->UiBuildingView.Get()));
}

void UpgradeBuildingButton::Setup(UpgradableBuildingView* view) {
    upgradableBuildingView = view;
    const UpgradableBuildingDesc* desc = view != nullptr ? view->UpgradableDesc() : nullptr;
    if (desc == nullptr) {
        return ShowState(LocalizableString::Get("upgradebuildingbutton.unavailable"), false,
                         LocalizableString::Get("upgradebuildingbutton.unavailable.tooltip.header"),
                         LocalizableString::Get("upgradebuildingbutton.unavailable.tooltip.body"));
    }
    const auto next = static_cast<std::size_t>(view->UpgradeTier + 1);
    // With 3 tiers, tier 1 gives next 2 and passes, while tier 2 gives 3 and counts as the last. A
    // negative tier needs its own test, because -1 would give next 0 and slip through the range
    // check.
    if (view->UpgradeTier < 0 || next >= desc->buildingTiers.size()) {
        return ShowState(LocalizableString::Get("upgradebuildingbutton.maxtier"), false,
                         LocalizableString::Get("upgradebuildingbutton.maxtier.tooltip.header"),
                         LocalizableString::Get("upgradebuildingbutton.maxtier.tooltip.body"));
    }
    const int32_t level = desc->buildingTiers[next].minPlayerLevel;
    // A player exactly at the required level may upgrade.
    if (level > Game::PlayerExp().Level()) {
        auto text = [level](const char* key) { return LocalizableString(key, "playerlevel", level, false).ToString(); };
        return ShowState(text("upgradebuildingbutton.playerlevel"), false,
                         text("upgradebuildingbutton.playerlevel.tooltip.header"),
                         text("upgradebuildingbutton.playerlevel.tooltip.body"));
    }
    ShowState(LocalizableString::Get("upgradebuildingbutton.upgrade"), true, {}, {});
}

void UpgradeBuildingButton::ShowState(std::string label, bool enabled, std::string tooltipHeader,
                                      std::string tooltipBody) {
    if (TextComponent) TextComponent->SetText(label);
    SetInteractable(enabled);
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (rect == nullptr) return;
    // Tooltips explain only a disabled button, so one left from an earlier state is removed once
    // the upgrade becomes possible.
    if (enabled || !TooltipUi::CanCreate()) {
        TooltipHelper::RemoveTooltip(rect);
        return;
    }
    TooltipHelper::SetupAsSimpleTooltip(TooltipUi::GetInstance(), rect, std::move(tooltipHeader), std::move(tooltipBody));
}

void UpgradeBuildingButton::OpenUpgradeWindow() {
    UiManager* ui = Game::UI().Get();
    UpgradableBuildingView* view = upgradableBuildingView.Get();
    // The view may have gone since Setup; then nothing opens and no interaction is posted.
    if (ui == nullptr || view == nullptr) return;
    ui->OpenElement<BuildingUpgradeUi>([view](BuildingUpgradeUi& window) { window.Setup(view); });
    Game::EventBus().Post<TolvanEvent::UiElementInteracted>(std::string(UiIdentifier));
}

}  // namespace tolvan
