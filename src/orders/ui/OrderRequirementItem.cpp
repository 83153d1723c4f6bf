/*
 * Shows one required good in one of two looks, each with its own text object. The window makes a
 * row per good and calls Setup once, passing the finished "held/required" text and whether enough
 * is held.
 */
#include "orders/ui/OrderRequirementItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void OrderRequirementItem::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<OrderRequirementItem>("Tolvan.OrderRequirementItem")
            .Base<engine::Component>()
            .Field("icon", &OrderRequirementItem::icon)
            .Field("completedText", &OrderRequirementItem::completedText)
            .Field("inProgressText", &OrderRequirementItem::inProgressText);
        return true;
    }();
    (void)registered;
}

void OrderRequirementItem::Setup(const engine::SpriteRef& iconSprite, const std::string& progress, bool isCompleted) {
    if (icon) icon->SetSprite(iconSprite);
    TolvanText* shown = isCompleted ? completedText.Get() : inProgressText.Get();
    TolvanText* hidden = isCompleted ? inProgressText.Get() : completedText.Get();
    // Both texts are switched on each call, so a row can change looks in either direction. With
    // "3/5" and isCompleted false, completedText goes off and inProgressText shows it.
    if (hidden != nullptr) hidden->gameObject()->SetActive(false);
    if (shown != nullptr) {
        shown->gameObject()->SetActive(true);
        shown->SetText(progress);
    }
}

}  // namespace tolvan
