/*
 * Registers the popup header's button and title fields under the name its type is known by.
 */
#include "engine/scene/TypeBuilder.h"
#include "ui/kernel/PopupHeader.h"

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void PopupHeader::RegisterType() {
    static const bool registered = [] {
        // Registers the button type first, since two of the fields below are handles to it.
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<PopupHeader>("Tolvan.PopupHeader")
            .Base<engine::Component>()
            .Field("CloseButton", &PopupHeader::CloseButton)
            .Field("HelpButton", &PopupHeader::HelpButton)
            .Field("HeaderText", &PopupHeader::HeaderText);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
