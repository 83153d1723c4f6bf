/*
 * Fills the compensation popup from the server's response and closes it on request. Registration
 * binds the handles to template fields, OnCreate ties the header's close button and the ok button
 * to one handler, and Setup then builds a row for each compensated item and writes the coin total.
 * Setup can run again on the same popup, because it clears the list before filling it.
 */
#include "economy/events/EventCompensationPopup.h"

#include <string>

#include "economy/events/EventItemRemovedUi.h"
#include "economy/events/EventWindowParts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/TemplateAsset.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void EventCompensationPopup::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        PopupHeader::RegisterType();
        EventItemRemovedUi::RegisterType();
        engine::TypeRegistry::Register<EventCompensationPopup>("Tolvan.EventCompensationPopup")
            .Base<BasePopup>()
            .Field("header", &EventCompensationPopup::header)
            .FieldWith("entryTemplate",
                       [](EventCompensationPopup& popup, const nlohmann::json& json, engine::ReadContext& context) {
                           TemplateAsset::ReadField(popup.entryTemplate, json, context);
                       })
            .Field("okButton", &EventCompensationPopup::okButton)
            .Field("coinAmountText", &EventCompensationPopup::coinAmountText)
            .Field("contentAnchor", &EventCompensationPopup::contentAnchor);
        return true;
    }();
    (void)registered;
}

void EventCompensationPopup::OnCreate() {
    BasePopup::OnCreate();
    // The handle is resolved when a button is clicked and checked for null, so the listener does
    // not rely on the popup still existing.
    const auto close = [self = engine::Handle<EventCompensationPopup>(this)] {
        if (EventCompensationPopup* popup = self.Get()) popup->Close();
    };
    if (header && header->CloseButton) header->CloseButton->AddListener(close);
    if (okButton) okButton->AddListener(close);
}

void EventCompensationPopup::Setup(const protocol::EventEndedResponseModule& response) {
    if (contentAnchor) {
        // Clearing from child 0 removes sample rows as well as those of an earlier Setup; without
        // it a second response would be appended to the first.
        EventWindowParts::DestroyChildrenFrom(contentAnchor.Get(), 0);
        for (const auto& item : response.compensatedItems) {
            engine::GameObject* entry = entryTemplate.Instantiate(contentAnchor.Get());
            // A template that yields no object, or a row without this component, skips that item's
            // fill; the remaining items and the coin total still go through.
            if (auto* removed = entry != nullptr ? entry->GetComponent<EventItemRemovedUi>() : nullptr)
                removed->Setup(item.descId, item.amount);
        }
    }
    if (coinAmountText) coinAmountText->SetText(std::to_string(response.coinsEarned));
    if (okButton && okButton->TextComponent)
        okButton->TextComponent->SetLocalizedText("events.popup.compensation.button.confirm");
}

}  // namespace tolvan
