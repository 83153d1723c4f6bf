/*
 * Runs the expedition window from the stored server data: crates to fill one after another, then
 * the way to the island. Opening the window and each expeditions event lead to UpdateContent,
 * which picks a layout, gives each crate its state and works out travelPossible for the info panel
 * and the travel button. Filling a crate only sends a request; the picture changes when an update
 * event brings new entries. One crate panel is shared by the crates and is closed before each
 * redraw.
 */
#include "orders/ui/ExpeditionUi.h"

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "orders/Expeditions.h"
#include "orders/records/CargoEntryDesc.h"
#include "orders/ui/CrateEntryUi.h"
#include "orders/ui/CrateTooltip.h"
#include "orders/ui/ExpeditionRequirementsGroupUi.h"
#include "protocol/ExpeditionFillSlotRequestModule.h"
#include "quests/DescProgression.h"
#include "tutorial/ContextTutorialManager.h"
#include "core/loca/Loca.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "ui/worldmap/WorldMapLevelInfoPanel.h"
#include "ui/worldmap/WorldMapUi.h"
#include "world/views/IWorldObjectWindows.h"
#include "world/assets/TemplateAsset.h"
#include "world/design/DesignDB.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

// Returns a copy of the entries. An expedition the server has not reported gives an empty list,
// which UpdateContent draws as no crates at all.
std::vector<protocol::ExpeditionCargoEntryModule> StoredCrates() {
    const auto& stored = Game::Expeditions().ExpeditionData;
    const auto found = stored.find(ExpeditionUi::ExpeditionDescId);
    if (found == stored.end()) return {};
    return {found->second.entries.begin(), found->second.entries.end()};
}

// Before the server reported the expedition there are no crates, and nothing to travel for.
bool ExpeditionKnown() { return Game::Expeditions().ExpeditionData.count(ExpeditionUi::ExpeditionDescId) > 0; }

}  // namespace

void ExpeditionUi::RegisterType() {
    static const bool registered = [] {
        UiBuildingWindow::RegisterType();
        ExpeditionRequirementsGroupUi::RegisterType();
        CrateTooltip::RegisterType();
        engine::TypeRegistry::Register<ExpeditionUi>("Tolvan.ExpeditionUi")
            .Base<UiBuildingWindow>()
            .Field("helpButton", &ExpeditionUi::helpButton)
            .Field("background", &ExpeditionUi::background)
            .Field("islandIconButton", &ExpeditionUi::islandIconButton)
            .Field("requirementsGroupsParent", &ExpeditionUi::requirementsGroupsParent)
            .Field("levelInfoContainer", &ExpeditionUi::levelInfoContainer)
            .FieldWith("crateTooltipPrefab",
                       [](ExpeditionUi& target, const nlohmann::json& json, engine::ReadContext& context) {
                           TemplateAsset::ReadField(target.crateTooltipPrefab, json, context);
                       })
            .FieldWith("requirementsGroupTemplates",
                       [](ExpeditionUi& target, const nlohmann::json& json, engine::ReadContext& context) {
                           TemplateAsset::ReadList(target.requirementsGroupTemplates, json, context);
                       });
        return true;
    }();
    (void)registered;
}

bool ExpeditionUi::CanOpen() {
    SceneView* scene = Game::GameLevel().Get();
    // Refuses only on a friend's farm; with no scene loaded the window may open.
    return scene == nullptr || !scene->IsFriendsFarm();
}

void ExpeditionUi::OnCreate() {
    UiBuildingWindow::OnCreate();
    // Created once and kept inactive until a crate is tapped. Without a template the handle stays
    // empty, and a tap on an empty crate then goes straight to the fill.
    if (!crateTooltipPrefab.empty()) {
        if (engine::GameObject* made = crateTooltipPrefab.Instantiate(transform())) {
            crateTooltip = engine::Handle<CrateTooltip>(made->GetComponent<CrateTooltip>());
            made->SetActive(false);
        }
    }
    const engine::Handle<ExpeditionUi> self(this);
    // Opens the tutorial on every tap, whether or not it was seen; Open shows it by itself only
    // the first time.
    if (TolvanButton* help = helpButton.Get()) help->AddListener([self] {
        if (ExpeditionUi* window = self.Get()) window->CloseCrateTooltip();
        ContextTutorialManager::ShowContextTutorialPopup(ExpeditionTutorialDataDescId);
    });
    if (TolvanButton* backdrop = background.Get()) backdrop->AddListener([self] {
        if (ExpeditionUi* window = self.Get()) window->CloseCrateTooltip();
    });
}

void ExpeditionUi::OnSubscribe() {
    UiBuildingWindow::OnSubscribe();
    const engine::Handle<ExpeditionUi> self(this);
    // The entries are read again when the event arrives, so the redraw uses what is stored at that
    // moment.
    expeditionsChanged = EventSubscription::Listen<TolvanEvent::OnExpeditionsUpdate>(Game::EventBus(), [self] {
        if (ExpeditionUi* window = self.Get()) window->UpdateContent(StoredCrates());
    });
}

void ExpeditionUi::OnUnsubscribe() {
    // Released before the base class unsubscribes, the reverse of the order in OnSubscribe.
    expeditionsChanged.Reset();
    UiBuildingWindow::OnUnsubscribe();
}

void ExpeditionUi::Open() {
    UiBuildingWindow::Open();
    // Must come before the info panel is opened, because this call fetches the panel into the
    // window and ShownInfoPanel only finds one that already exists.
    UpdateContent(StoredCrates());
    // Found, not fetched: fetching would move the panel out of this window again.
    if (WorldMapLevelInfoPanel* panel = ShownInfoPanel()) panel->Open();
    DescProgression& progression = Game::DescProgression();
    // Marked as seen as soon as it is shown, so the next Open skips it.
    if (!progression.IsSeen(ExpeditionTutorialDataDescId)) {
        ContextTutorialManager::ShowContextTutorialPopup(ExpeditionTutorialDataDescId);
        progression.SetDesc(ExpeditionTutorialDataDescId, 1);
    }
}

void ExpeditionUi::Close() {
    if (WorldMapLevelInfoPanel* panel = ShownInfoPanel()) panel->Close();
    CloseCrateTooltip();
    UiBuildingWindow::Close();
}

// Fetches the panel, which can take it from where it was shown; UpdateContent uses this when it
// hands the panel a new container.
WorldMapLevelInfoPanel* ExpeditionUi::InfoPanel() {
    UiManager* ui = Game::UI().Get();
    return ui != nullptr ? ui->GetUiElementInstance<WorldMapLevelInfoPanel>() : nullptr;
}

// Only looks among the cached elements and returns null if there is none, so opening, closing and
// travelling do not fetch a panel just to act on it.
WorldMapLevelInfoPanel* ExpeditionUi::ShownInfoPanel() {
    UiManager* ui = Game::UI().Get();
    return ui != nullptr ? ui->FindCachedUiElement<WorldMapLevelInfoPanel>() : nullptr;
}

void ExpeditionUi::CloseCrateTooltip() {
    if (CrateTooltip* panel = crateTooltip.Get()) panel->Close();
}

// Redraws everything from the given entries. The crate panel closes first because its fill action
// belongs to the crates as they were, and the travel button loses its listeners because
// SetupTravelButton adds them anew.
void ExpeditionUi::UpdateContent(const std::vector<protocol::ExpeditionCargoEntryModule>& entries) {
    CloseCrateTooltip();
    if (TolvanButton* travel = islandIconButton.Get()) travel->RemoveAllListeners();
    // No entries removes the layout. Otherwise it is rebuilt only if missing or of another size: 4
    // entries keep a layout of 4, a fifth entry builds a new one. Keeping it matters, since the
    // crates remember their last state and could not play a transition after being replaced.
    if (entries.empty()) {
        if (ExpeditionRequirementsGroupUi* old = requirementsGroupUi.Get()) engine::Object::Destroy(old->gameObject());
        requirementsGroupUi = {};
        requirementsGroup.clear();
    } else if ((!requirementsGroupUi || requirementsGroup.size() != entries.size()) && !BuildLayout(entries.size())) {
        return;
    }
    DesignDB* design = GetDesignDb();
    bool earlierUnfilled = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const protocol::ExpeditionCargoEntryModule& entry = entries[i];
        const auto goodsDesc = design != nullptr ? design->GetById<CargoEntryDesc>(entry.cargoEntryDescId) : nullptr;
        // Stays at zero unless the description exists, the index lies within its entries and that
        // entry has a reward; the first reward is what the crate asks for.
        DescAmount goods(0, 0);
        if (goodsDesc != nullptr && entry.cargoEntryIndex >= 0 &&
            static_cast<std::size_t>(entry.cargoEntryIndex) < goodsDesc->entries.size() &&
            !goodsDesc->entries[static_cast<std::size_t>(entry.cargoEntryIndex)].rewards.empty()) {
            goods = goodsDesc->entries[static_cast<std::size_t>(entry.cargoEntryIndex)].rewards.front();
        }
        // Only the first unfilled crate is open. For filled, unfilled, unfilled the states are
        // Filled, Empty, Locked; a filled crate stays Filled even behind an unfilled one.
        const CrateEntryUiState state = entry.filled    ? CrateEntryUiState::Filled
                                        : earlierUnfilled ? CrateEntryUiState::Locked
                                                          : CrateEntryUiState::Empty;
        // Set after the state is chosen, otherwise the first unfilled crate would lock itself and
        // none could be filled.
        if (!entry.filled) earlierUnfilled = true;
        // Captured by value, as the fill callback runs long after the loop has ended.
        const auto slot = static_cast<int32_t>(i);
        if (CrateEntryUi* crate = requirementsGroup[i].Get()) {
            crate->Setup(
                goods, state,
                [slot](bool) {
                    // Whether premium currency pays the missing goods is not part of the request.
                    ModuleSender::SendToServer(protocol::ExpeditionFillSlotRequestModule(ExpeditionDescId, slot));
                },
                crateTooltip);
        }
    }
    // With no entries the loop finds nothing unfilled, so without the second check an expedition
    // not yet reported would count as ready for travel.
    travelPossible = !earlierUnfilled && ExpeditionKnown();
    const engine::Handle<ExpeditionUi> self(this);
    if (WorldMapLevelInfoPanel* panel = InfoPanel()) {
        panel->Setup(
            IslandSceneGroupDescId, WorldMapUi::QuestOf(IslandSceneGroupDescId), levelInfoContainer.Get(),
            [self] {
                if (ExpeditionUi* window = self.Get()) window->Close();
            },
            travelPossible);
    }
    // Reads travelPossible, so it has to follow the assignment above.
    SetupTravelButton();
}

// Adds listeners without clearing old ones and relies on UpdateContent having done so. A tap
// closes the crate panel in either case; when travel is possible a second listener starts it.
void ExpeditionUi::SetupTravelButton() {
    TolvanButton* travel = islandIconButton.Get();
    if (travel == nullptr) return;
    const engine::Handle<ExpeditionUi> self(this);
    travel->SetInteractable(travelPossible);
    travel->AddListener([self] {
        if (ExpeditionUi* window = self.Get()) window->CloseCrateTooltip();
    });
    auto* rect = travel->GetComponent<engine::RectTransform>();
    if (travelPossible) {
        // The tooltip of the blocked state may remain from an earlier redraw.
        if (rect != nullptr) TooltipHelper::RemoveTooltip(rect);
        travel->AddListener([self] {
            if (ExpeditionUi* window = self.Get()) window->Travel();
        });
    } else if (rect != nullptr && TooltipUi::CanCreate()) {
        TooltipHelper::SetupAsSimpleTooltip(TooltipUi::GetInstance(), rect,
                                            Loca::GetExternal("expedition.travelbutton.tooltip.header"),
                                            Loca::GetExternal("expedition.travelbutton.tooltip.body"));
    }
}

// Makes the first layout with exactly the wanted number of crate widgets the current one. A
// template's count is read from an instance, so candidates are created and thrown away until one
// fits; with sizes 3, 4 and 5 and 4 crates wanted, the first is destroyed and the third is never
// created.
bool ExpeditionUi::BuildLayout(std::size_t crates) {
    for (const engine::Template& candidate : requirementsGroupTemplates) {
        engine::GameObject* made = candidate.Instantiate(requirementsGroupsParent.Get());
        auto* group = made != nullptr ? made->GetComponent<ExpeditionRequirementsGroupUi>() : nullptr;
        if (group == nullptr || group->Requirements.size() != crates) {
            if (made != nullptr) engine::Object::DestroyImmediate(made);
            continue;
        }
        // The old layout goes only once a replacement is found, so a failed search leaves it in
        // place.
        if (ExpeditionRequirementsGroupUi* old = requirementsGroupUi.Get()) engine::Object::Destroy(old->gameObject());
        requirementsGroupUi = engine::Handle<ExpeditionRequirementsGroupUi>(group);
        requirementsGroup = group->Requirements;
        return true;
    }
    engine::Debug::LogError("ExpeditionUi: no crate layout has " + std::to_string(crates) + " crate widgets");
    return false;
}

// Closes the info panel and opens the friend list for the island under this window's parent; it
// does not call Close on the window itself.
void ExpeditionUi::Travel() {
    if (WorldMapLevelInfoPanel* panel = ShownInfoPanel()) panel->Close();
    IWorldObjectWindows* windows = IWorldObjectWindows::Reach("ExpeditionUi");
    if (windows != nullptr) windows->OpenMatchmakingFriendlist(IslandSceneGroupDescId, true, false, transform()->parent());
}

void ExpeditionUi::ShowTravelWarning() {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    const engine::Handle<ExpeditionUi> self(this);
    ui->OpenElement<NotificationPopup>([self](NotificationPopup& popup) {
        popup.Setup("expedition.notification.header", "expedition.notification.body");
        popup.SetupNewButton(NotificationPopup::ButtonType::TextButtonRed, "buttons.cancel");
        popup.SetupNewButton(NotificationPopup::ButtonType::TextButtonBlue, "expedition.notification.confirm_button",
                             [self] {
                                 // Travel starts first, and the window is then closed only if its
                                 // handle still finds it.
                                 Game::TravelTo(ExpeditionDescId);
                                 if (ExpeditionUi* window = self.Get()) window->Close();
                             });
    });
}

}  // namespace tolvan
