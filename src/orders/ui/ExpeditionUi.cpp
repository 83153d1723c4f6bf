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
#include "protocol/ExpeditionFillSlotRequestModule.h"
#include "ui/kernel/TolvanButton.h"
#include "world/assets/TemplateAsset.h"
#include "world/design/DesignDB.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

const std::vector<protocol::ExpeditionCargoEntryModule>& StoredCrates() {
    static const std::vector<protocol::ExpeditionCargoEntryModule> none;
    const auto& stored = Game::Expeditions().Entries;
    const auto found = stored.find(ExpeditionUi::ExpeditionDescId);
    return found != stored.end() ? found->second : none;
}

}  // namespace

void ExpeditionUi::RegisterType() {
    static const bool registered = [] {
        UiBuildingWindow::RegisterType();
        CrateEntryUi::RegisterType();
        engine::TypeRegistry::Register<ExpeditionUi>("Tolvan.ExpeditionUi")
            .Base<UiBuildingWindow>()
            .Field("islandIconButton", &ExpeditionUi::islandIconButton)
            .Field("requirementsGroupsParent", &ExpeditionUi::requirementsGroupsParent)
            .FieldWith("crateTemplate", [](ExpeditionUi& target, const nlohmann::json& json, engine::ReadContext& context) {
                TemplateAsset::ReadField(target.crateTemplate, json, context);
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
    if (requirementsGroup.size() != entries.size()) {
        for (const auto& old : requirementsGroup)
            if (CrateEntryUi* crate = old.Get()) engine::Object::Destroy(crate->gameObject());
        requirementsGroup.clear();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            engine::GameObject* made = crateTemplate.Instantiate(requirementsGroupsParent.Get());
            requirementsGroup.emplace_back(made != nullptr ? made->GetComponent<CrateEntryUi>() : nullptr);
        }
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
    travelPossible = !earlierUnfilled;
    if (TolvanButton* travel = islandIconButton.Get()) travel->SetInteractable(travelPossible);
}

}  // namespace tolvan
