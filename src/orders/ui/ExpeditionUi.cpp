#include "orders/ui/ExpeditionUi.h"

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "orders/Expeditions.h"
#include "orders/records/CargoEntryDesc.h"
#include "orders/ui/CrateEntryUi.h"
#include "orders/ui/ExpeditionRequirementsGroupUi.h"
#include "protocol/ExpeditionFillSlotRequestModule.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/NotificationPopup.h"
#include "world/views/IWorldObjectWindows.h"
#include "world/assets/TemplateAsset.h"
#include "world/design/DesignDB.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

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
        engine::TypeRegistry::Register<ExpeditionUi>("Tolvan.ExpeditionUi")
            .Base<UiBuildingWindow>()
            .Field("islandIconButton", &ExpeditionUi::islandIconButton)
            .Field("requirementsGroupsParent", &ExpeditionUi::requirementsGroupsParent)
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
    return scene == nullptr || !scene->IsFriendsFarm();
}

void ExpeditionUi::OnSubscribe() {
    UiBuildingWindow::OnSubscribe();
    const engine::Handle<ExpeditionUi> self(this);
    expeditionsChanged = EventSubscription::Listen<TolvanEvent::OnExpeditionsUpdate>(Game::EventBus(), [self] {
        if (ExpeditionUi* window = self.Get()) window->UpdateContent(StoredCrates());
    });
}

void ExpeditionUi::OnUnsubscribe() {
    expeditionsChanged.Reset();
    UiBuildingWindow::OnUnsubscribe();
}

void ExpeditionUi::Open() {
    UiBuildingWindow::Open();
    UpdateContent(StoredCrates());
}

void ExpeditionUi::UpdateContent(const std::vector<protocol::ExpeditionCargoEntryModule>& entries) {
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
        DescAmount goods(0, 0);
        if (goodsDesc != nullptr && entry.cargoEntryIndex >= 0 &&
            static_cast<std::size_t>(entry.cargoEntryIndex) < goodsDesc->entries.size() &&
            !goodsDesc->entries[static_cast<std::size_t>(entry.cargoEntryIndex)].rewards.empty()) {
            goods = goodsDesc->entries[static_cast<std::size_t>(entry.cargoEntryIndex)].rewards.front();
        }
        const CrateEntryUiState state = entry.filled    ? CrateEntryUiState::Filled
                                        : earlierUnfilled ? CrateEntryUiState::Locked
                                                          : CrateEntryUiState::Empty;
        if (!entry.filled) earlierUnfilled = true;
        const auto slot = static_cast<int32_t>(i);
        if (CrateEntryUi* crate = requirementsGroup[i].Get()) {
            crate->Setup(goods, state, [slot](bool) {
                // Whether premium currency pays the missing goods is not part of the request.
                ModuleSender::SendToServer(protocol::ExpeditionFillSlotRequestModule(ExpeditionDescId, slot));
            });
        }
    }
    travelPossible = !earlierUnfilled && ExpeditionKnown();
    TolvanButton* travel = islandIconButton.Get();
    if (travel == nullptr) return;
    travel->SetInteractable(travelPossible);
    travel->RemoveAllListeners();
    if (travelPossible)
        travel->AddListener([self = engine::Handle<ExpeditionUi>(this)] {
            if (ExpeditionUi* window = self.Get()) window->Travel();
        });
}

bool ExpeditionUi::BuildLayout(std::size_t crates) {
    for (const engine::Template& candidate : requirementsGroupTemplates) {
        engine::GameObject* made = candidate.Instantiate(requirementsGroupsParent.Get());
        auto* group = made != nullptr ? made->GetComponent<ExpeditionRequirementsGroupUi>() : nullptr;
        if (group == nullptr || group->Requirements.size() != crates) {
            if (made != nullptr) engine::Object::DestroyImmediate(made);
            continue;
        }
        if (ExpeditionRequirementsGroupUi* old = requirementsGroupUi.Get()) engine::Object::Destroy(old->gameObject());
        requirementsGroupUi = engine::Handle<ExpeditionRequirementsGroupUi>(group);
        requirementsGroup = group->Requirements;
        return true;
    }
    engine::Debug::LogError("ExpeditionUi: no crate layout has " + std::to_string(crates) + " crate widgets");
    return false;
}

void ExpeditionUi::Travel() {
    IWorldObjectWindows* windows = IWorldObjectWindows::Reach("ExpeditionUi");
    if (windows != nullptr) windows->OpenMatchmakingFriendlist(IslandSceneGroupDescId, true, false);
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
                                 Game::TravelTo(ExpeditionDescId);
                                 if (ExpeditionUi* window = self.Get()) window->Close();
                             });
    });
}

}  // namespace tolvan
