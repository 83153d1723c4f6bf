#include "ui/bubbles/WidgetEnergyBubbleUi.h"

#include <algorithm>
#include <string>

#include "core/loca/LocalizableString.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/bubbles/BubbleUi.h"

namespace tolvan {

void WidgetEnergyBubbleUi::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<WidgetEnergyBubbleUi>("Tolvan.WidgetEnergyBubbleUi")
            .Base<engine::Component>()
            .Field("filledSlotColor", &WidgetEnergyBubbleUi::filledSlotColor);
        return true;
    }();
    (void)registered;
}

void WidgetEnergyBubbleUi::SetEnergyCostText(int32_t energyCost) {
    cost = energyCost;
    costText = energyCost <= 0 ? LocalizableString::Get("popup.confirmpurchase.free") : std::to_string(energyCost);
    if (auto* bubble = GetComponent<BubbleUi>()) bubble->SetContent(costText);
}

void WidgetEnergyBubbleUi::SetupCoopVisuals(int32_t requiredPlayers) {
    for (const engine::Handle<engine::Image>& icon : coopParticipationIcons)
        if (engine::Image* image = icon.Get()) engine::Object::Destroy(image->gameObject());
    coopParticipationIcons.clear();
    for (int32_t slot = 0; slot < requiredPlayers; ++slot) {
        engine::GameObject* child = engine::GameObject::Create("CoopSlot" + std::to_string(slot));
        child->transform()->SetParent(transform(), false);
        auto* image = child->AddComponent<engine::Image>();
        image->SetColor(emptySlotColor);
        coopParticipationIcons.emplace_back(image);
    }
    filledSlots = 0;
}

void WidgetEnergyBubbleUi::FillSlots(int32_t filled) {
    filledSlots = std::clamp<int32_t>(filled, 0, RequiredPlayers());
    for (int32_t slot = 0; slot < RequiredPlayers(); ++slot)
        if (engine::Image* image = coopParticipationIcons[static_cast<std::size_t>(slot)].Get())
            image->SetColor(slot < filledSlots ? filledSlotColor : emptySlotColor);
}

}  // namespace tolvan
