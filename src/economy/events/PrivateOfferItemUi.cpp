/*
 * Fills one entry of a private offer's window from a record id and an amount, with the record's
 * type deciding both picture and text. PrivateOfferUi calls Setup on the entries it instantiates,
 * and SetSize only when the list is long.
 */
#include "economy/events/PrivateOfferItemUi.h"

#include <string>

#include "core/loca/LocalizableString.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/design/DesignDB.h"
#include "world/design/RecordExtensionMethods.h"
#include "world/desc/ExchangeableDesc.h"

namespace tolvan {

void PrivateOfferItemUi::RegisterType() {
    // The static's initializer runs on the first call only, and it registers the base type before
    // .Base names it.
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<PrivateOfferItemUi>("Tolvan.PrivateOfferItemUi")
            .Base<BaseUi>()
            .Field("layoutElement", &PrivateOfferItemUi::layoutElement)
            .Field("icon", &PrivateOfferItemUi::icon)
            .Field("amountLabel", &PrivateOfferItemUi::amountLabel);
        return true;
    }();
    (void)registered;
}

void PrivateOfferItemUi::Setup(const DescAmount& content) {
    DesignDB* designDb = GetDesignDb();
    const auto desc = designDb != nullptr ? designDb->GetById(content.descId) : nullptr;
    // An unknown id leaves the entry as its template made it.
    if (desc == nullptr) return;
    if (icon) {
        bool generated = false;
        engine::SpriteRef sprite = RecordExtensionMethods::GetIcon(desc.get(), generated, IconSize, IconSize);
        // A record that is an IconDesc overrides the general icon with its own sprite, BigIcon if
        // set, else Icon.
        if (const auto* carrier = dynamic_cast<const IconDesc*>(desc.get()))
            sprite = carrier->BigIcon != nullptr ? carrier->BigIcon : carrier->Icon;
        icon->SetSprite(std::move(sprite));
    }
    if (amountLabel)
        amountLabel->SetText(dynamic_cast<const ExchangeableDesc*>(desc.get()) != nullptr
                                 ? std::to_string(content.amount)
                                 : LocalizableString::Get(desc->locaName));
}

void PrivateOfferItemUi::SetSize(float x, float y) {
    if (!layoutElement) return;
    layoutElement->preferredWidthValue = x;
    layoutElement->preferredHeightValue = y;
}

}  // namespace tolvan
