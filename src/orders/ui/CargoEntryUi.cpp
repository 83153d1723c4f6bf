#include "orders/ui/CargoEntryUi.h"

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "core/loca/Loca.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "orders/Cargoboards.h"
#include "protocol/CargoCollectRewardRequestModule.h"
#include "protocol/CargoFillSlotFromFriendRequestModule.h"
#include "protocol/CargoFillSlotRequestModule.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "world/design/DesignDB.h"
#include "world/views/SceneView.h"

namespace tolvan {

using CargoState = protocol::CargoEntryModule::CargoState;

void CargoEntryUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<CargoEntryUi>("Tolvan.CargoEntryUi")
            .Base<BaseUi>()
            .Field("button", &CargoEntryUi::button)
            .Field("requirementAmount", &CargoEntryUi::requirementAmount)
            .Field("emptyState", &CargoEntryUi::emptyState)
            .Field("filledState", &CargoEntryUi::filledState)
            .Field("rewardReadyIcon", &CargoEntryUi::rewardReadyIcon);
        return true;
    }();
    (void)registered;
}

std::string CargoEntryUi::UiIdentifier() const {
    return "Cargoboard.Cargo." + std::to_string(cargoIndex) + ".Entry." + std::to_string(entryIndex);
}

bool CargoEntryUi::IsMine() {
    SceneView* scene = Game::GameLevel().Get();
    return scene == nullptr || !scene->IsFriendsFarm();
}

void CargoEntryUi::SetCargoIndexAndEntryIndex(int32_t cargo, int32_t entry) {
    cargoIndex = cargo;
    entryIndex = entry;
}

void CargoEntryUi::UpdateEntry(const protocol::CargoEntryModule& newState) {
    const bool changed = !currentState || currentState->state != newState.state ||
                         currentState->descId != newState.descId || currentState->amount != newState.amount;
    if (changed) collected = false;
    DesignDB* design = GetDesignDb();
    const auto goods = design != nullptr ? design->GetById<ObjDesc>(newState.descId) : nullptr;
    if (TolvanText* amount = requirementAmount.Get()) {
        const std::string name = goods != nullptr ? Loca::GetExternal(goods->locaName) : std::string();
        const std::string held = newState.state == CargoState::EMPTY
                                     ? std::to_string(Game::GetOwnedAmount(newState.descId)) + "/"
                                     : std::string();
        amount->SetText(held + std::to_string(newState.amount) + " " + name);
    }
    UpdateState(newState.state);
    currentState = newState;
    if (TolvanButton* tap = button.Get()) {
        tap->RemoveAllListeners();
        const bool tappable = newState.state == CargoState::REWARD_READY ||
                              (newState.state == CargoState::EMPTY && (IsMine() || newState.allowHelp));
        if (tappable) {
            const engine::Handle<CargoEntryUi> self(this);
            tap->AddListener([self] {
                if (CargoEntryUi* crate = self.Get()) crate->OnTap();
            });
        }
    }
}

void CargoEntryUi::UpdateState(CargoState newState) {
    const bool empty = newState == CargoState::EMPTY;
    const bool filled = newState == CargoState::FILLED;
    const bool ready = newState == CargoState::REWARD_READY;
    if (engine::GameObject* shown = emptyState.Get()) shown->SetActive(empty || filled);
    if (engine::GameObject* shown = filledState.Get()) shown->SetActive(filled);
    if (engine::GameObject* shown = rewardReadyIcon.Get()) shown->SetActive(ready);
}

void CargoEntryUi::OnTap() {
    Game::EventBus().Post<TolvanEvent::UiElementInteracted>(UiIdentifier());
    if (!currentState) return;
    if (currentState->state == CargoState::REWARD_READY) {
        OnCollect();
        return;
    }
    // Goods that are missing are the server's to refuse; it answers with the board as it stands.
    OnFillSlot(false);
}

void CargoEntryUi::OnFillSlot(bool substituteWithGems) {
    if (IsMine()) {
        ModuleSender::SendToServer(protocol::CargoFillSlotRequestModule(cargoIndex, substituteWithGems, entryIndex));
    } else {
        ModuleSender::SendToServer(protocol::CargoFillSlotFromFriendRequestModule(
            cargoIndex, Game::Cargoboards().OwnerId, substituteWithGems, entryIndex));
    }
}

void CargoEntryUi::OnCollect() {
    if (!IsMine() || collected || !currentState || currentState->state != CargoState::REWARD_READY) return;
    ModuleSender::SendToServer(protocol::CargoCollectRewardRequestModule(cargoIndex, entryIndex));
    collected = true;
}

}  // namespace tolvan
