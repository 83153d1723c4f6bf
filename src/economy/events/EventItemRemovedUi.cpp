/*
 * Fills one row of the compensation list from a record id and an amount, with the icon looked up
 * in the design database.
 */
#include "economy/events/EventItemRemovedUi.h"

#include <string>

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/design/DesignDB.h"
#include "world/desc/IconDesc.h"

namespace tolvan {

void EventItemRemovedUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<EventItemRemovedUi>("Tolvan.EventItemRemovedUi")
            .Base<BaseUi>()
            .Field("amountText", &EventItemRemovedUi::amountText)
            .Field("icon", &EventItemRemovedUi::icon);
        return true;
    }();
    (void)registered;
}

void EventItemRemovedUi::Setup(int32_t descId, int32_t amount) {
    DesignDB* designDb = GetDesignDb();
    // The lookup asks for an IconDesc; when the database or the record is absent, the icon keeps
    // the sprite it had and the amount is still written.
    const auto desc = designDb != nullptr ? designDb->GetById<IconDesc>(descId) : nullptr;
    if (desc != nullptr && icon) icon->SetSprite(desc->Icon);
    if (amountText) amountText->SetText(std::to_string(amount));
}

}  // namespace tolvan
