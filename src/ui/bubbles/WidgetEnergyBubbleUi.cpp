/*
 * Shows what an action costs in energy and, for cooperative objects, a row of tinted slot icons.
 * Init registers the widget in a shared list after ending the widgets listed before it, and
 * OnDestroy takes it out again. SetupCoopVisuals builds the icons, which FillSlots then only
 * recolours, so it has to run first.
 */
#include "ui/bubbles/WidgetEnergyBubbleUi.h"

#include <algorithm>
#include <string>

#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "services/audio/AudioEvent.h"
#include "ui/bubbles/BubbleManager.h"
#include "ui/bubbles/BubbleUi.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void WidgetEnergyBubbleUi::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<WidgetEnergyBubbleUi>("Tolvan.WidgetEnergyBubbleUi")
            .Base<engine::Component>()
            .Field("energyCostText", &WidgetEnergyBubbleUi::energyCostText)
            .Field("coopContent", &WidgetEnergyBubbleUi::coopContent)
            .FieldWith("coopInteractionIcon",
                       [](WidgetEnergyBubbleUi& owner, const nlohmann::json& json, engine::ReadContext& context) {
                           ReadTemplateTree(owner.coopInteractionIcon, json, context);
                       })
            .Field("emptySlotColor", &WidgetEnergyBubbleUi::emptySlotColor)
            .Field("filledSlotColor", &WidgetEnergyBubbleUi::filledSlotColor);
        return true;
    }();
    (void)registered;
}

std::vector<engine::Handle<WidgetEnergyBubbleUi>>& WidgetEnergyBubbleUi::ActiveEnergyBubbles() {
    static std::vector<engine::Handle<WidgetEnergyBubbleUi>> alive;
    return alive;
}

void WidgetEnergyBubbleUi::Init() {
    // The list is moved out before the loop because destroying a bubble can run OnDestroy of its
    // widget, which erases from the shared list. The loop walks its own copy and stays valid.
    std::vector<engine::Handle<WidgetEnergyBubbleUi>> listed = std::move(ActiveEnergyBubbles());
    ActiveEnergyBubbles().clear();
    UiManager* ui = Game::UI().Get();
    for (const engine::Handle<WidgetEnergyBubbleUi>& widget : listed) {
        WidgetEnergyBubbleUi* old = widget.Get();
        if (old == nullptr || old == this || ui == nullptr) continue;
        if (BubbleUi* bubble = old->GetComponent<BubbleUi>()) ui->BubbleManager().DestroyBubble(bubble);
    }
    ActiveEnergyBubbles().emplace_back(this);
    if (engine::GameObject* content = coopContent.Get()) content->SetActive(false);
}

void WidgetEnergyBubbleUi::OnDestroy() {
    // Entries whose widget no longer exists are dropped along with this one.
    std::erase_if(ActiveEnergyBubbles(),
                  [this](const engine::Handle<WidgetEnergyBubbleUi>& entry) { return entry.Get() == this || !entry; });
}

void WidgetEnergyBubbleUi::SetEnergyCostText(int32_t energyCost) {
    cost = energyCost;
    costText = energyCost <= 0 ? LocalizableString::Get("popup.confirmpurchase.free") : std::to_string(energyCost);
    // Without a text element of its own the widget writes the cost into the bubble's content.
    if (engine::Text* text = energyCostText.Get()) text->SetText(costText);
    else if (auto* bubble = GetComponent<BubbleUi>()) bubble->SetContent(costText);
}

void WidgetEnergyBubbleUi::AddSlotIcon(const engine::Color& tint) {
    engine::GameObject* content = coopContent.Get();
    // Icons go below the cooperative content if there is one, otherwise directly below the widget.
    engine::Transform* parent = content != nullptr ? content->transform() : transform();
    engine::GameObject* icon = nullptr;
    if (!coopInteractionIcon.empty()) icon = coopInteractionIcon.Instantiate(parent);
    // With no template, or one that yields nothing, a bare object takes its place; the image is
    // added below if it lacks one.
    if (icon == nullptr) {
        icon = engine::GameObject::Create("CoopSlot" + std::to_string(coopParticipationIcons.size()));
        icon->transform()->SetParent(parent, false);
    }
    auto* image = icon->GetComponent<engine::Image>();
    if (image == nullptr) image = icon->AddComponent<engine::Image>();
    image->SetColor(tint);
    coopParticipationIcons.emplace_back(image);
}

void WidgetEnergyBubbleUi::SetupCoopVisuals(int32_t requiredPlayers) {
    // Icons of an earlier setup are destroyed first, so calling this again replaces the row
    // instead of extending it.
    for (const engine::Handle<engine::Image>& icon : coopParticipationIcons)
        if (engine::Image* image = icon.Get()) engine::Object::Destroy(image->gameObject());
    coopParticipationIcons.clear();
    if (engine::GameObject* content = coopContent.Get()) content->SetActive(true);
    // For 3 players this gives three empty icons and a filled count of 0. For 1 player it gives a
    // filled icon followed by an empty one, and a filled count of 1.
    if (requiredPlayers <= 1) AddSlotIcon(filledSlotColor);
    for (int32_t slot = 0; slot < requiredPlayers; ++slot) AddSlotIcon(emptySlotColor);
    filledSlots = requiredPlayers <= 1 ? 1 : 0;
}

void WidgetEnergyBubbleUi::FillSlots(int32_t filled) {
    // The count is held within the icons that exist: 5 joined players on 3 slots fill 3, and a
    // negative count fills none.
    filledSlots = std::clamp<int32_t>(filled, 0, SlotCount());
    for (int32_t slot = 0; slot < SlotCount(); ++slot)
        if (engine::Image* image = coopParticipationIcons[static_cast<std::size_t>(slot)].Get())
            image->SetColor(slot < filledSlots ? filledSlotColor : emptySlotColor);
}

bool WidgetEnergyBubbleUi::SlotFilled(std::size_t slot) const {
    const engine::Image* image = slot < coopParticipationIcons.size() ? coopParticipationIcons[slot].Get() : nullptr;
    // The icon's tint is itself the record of its state, so a slot past the end or with a
    // destroyed image counts as not filled.
    return image != nullptr && image->color() == filledSlotColor;
}

}  // namespace tolvan
