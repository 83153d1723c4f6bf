/*
 * Fills one reward row from outside: the type is registered under its scene name so that templates
 * can bind both fields, and the slot that instantiates a row then passes it the icon and number.
 */
#include "orders/ui/OrderNotepadRewardItem.h"

#include <string>

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void OrderNotepadRewardItem::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<OrderNotepadRewardItem>("Tolvan.OrderNotepadRewardItem")
            .Base<engine::Component>()
            .Field("icon", &OrderNotepadRewardItem::icon)
            .Field("amount", &OrderNotepadRewardItem::amount);
        return true;
    }();
    (void)registered;
}

void OrderNotepadRewardItem::SetupIconAndAmount(const engine::SpriteRef& iconSprite, int32_t rewardAmount) {
    // Either field may be unbound in a template; the other is still filled.
    if (icon) icon->SetSprite(iconSprite);
    if (amount) amount->SetText(std::to_string(rewardAmount));
}

}  // namespace tolvan
