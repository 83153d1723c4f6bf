#include "orders/ui/ShipmentSlot.h"

#include "core/Game.h"
#include "core/loca/Loca.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "orders/ui/ShipmentsUi.h"
#include "quests/records/QuestDesc.h"
#include "tutorial/TutorialManager.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "world/design/DesignDB.h"

namespace tolvan {

std::string ToString(ShipmentState state) {
    switch (state) {
        case ShipmentState::None: return "None";
        case ShipmentState::NotShippable: return "NotShippable";
        case ShipmentState::Shippable: return "Shippable";
        case ShipmentState::Shipped: return "Shipped";
    }
    return std::to_string(static_cast<int32_t>(state));
}

void ShipmentSlot::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<ShipmentSlot>("Tolvan.ShipmentSlot")
            .Base<BaseUi>()
            .Field("shippableIndicator", &ShipmentSlot::shippableIndicator)
            .Field("shippedIndicator", &ShipmentSlot::shippedIndicator)
            .Field("shipOrderButton", &ShipmentSlot::shipOrderButton)
            .Field("resourceCost", &ShipmentSlot::resourceCost);
        return true;
    }();
    (void)registered;
}

void ShipmentSlot::OnSubscribe() {
    const engine::Handle<ShipmentSlot> self(this);
    if (TolvanButton* ship = shipOrderButton.Get()) {
        ship->AddListener([self] {
            ShipmentSlot* slot = self.Get();
            if (slot != nullptr && slot->owner) slot->owner->OnShipButton(*slot);
        });
        Game::TutorialManager().UiRegistry.RegisterIdentifier("ShipmentMenu.Slot." + std::to_string(slotIndex),
                                                              *ship->gameObject());
    }
}

void ShipmentSlot::OnUnsubscribe() {
    if (TolvanButton* ship = shipOrderButton.Get()) {
        ship->RemoveAllListeners();
        Game::TutorialManager().UiRegistry.UnregisterIdentifier("ShipmentMenu.Slot." + std::to_string(slotIndex),
                                                                *ship->gameObject(), true);
    }
}

void ShipmentSlot::SetState(ShipmentState newState) {
    currentState = newState;
    if (engine::GameObject* shippable = shippableIndicator.Get()) shippable->SetActive(newState == ShipmentState::Shippable);
    if (engine::GameObject* shipped = shippedIndicator.Get()) shipped->SetActive(newState == ShipmentState::Shipped);
}

void ShipmentSlot::SetQuestDetailsFrom(int32_t questId) {
    if (questId == -1) return;
    DesignDB* design = GetDesignDb();
    questDesc = design != nullptr ? design->GetById<tolvan::QuestDesc>(questId) : nullptr;
}

void ShipmentSlot::UpdateInfo() {
    if (currentState == ShipmentState::None || questDesc == nullptr) {
        engine::Debug::LogWarning("ShipmentSlot has invalid shipment state: " + ToString(currentState));
        return;
    }
    if (TolvanButton* ship = shipOrderButton.Get()) ship->gameObject()->SetActive(currentState != ShipmentState::Shipped);
    if (questDesc->conditions.empty()) return;
    const QuestConditionDesc& goods = questDesc->conditions.front();
    DesignDB* design = GetDesignDb();
    const auto item = design != nullptr ? design->GetById<ObjDesc>(goods.targetDescId) : nullptr;
    if (TolvanText* cost = resourceCost.Get()) {
        cost->SetText(std::to_string(Game::GetOwnedAmount(goods.targetDescId)) + "/" +
                      std::to_string(goods.targetCount) + " " +
                      (item != nullptr ? Loca::GetExternal(item->locaName) : std::string()));
    }
}

}  // namespace tolvan
