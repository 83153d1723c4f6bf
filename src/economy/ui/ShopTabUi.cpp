/*
 * Ties a toggle to one stored action and shows an icon and a count with it. Setup may be called
 * again: it replaces the sprite, count and action and swaps its toggle listener, so one tap still
 * runs one action.
 */
#include "economy/ui/ShopTabUi.h"
#include "engine/scene/TypeBuilder.h"

#include <utility>

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void ShopTabUi::RegisterType() {
    static const bool registered = [] {
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<ShopTabUi>("Tolvan.ShopTabUi")
            .Base<engine::Component>()
            .Field("toggle", &ShopTabUi::toggle)
            .Field("image", &ShopTabUi::image)
            .Field("notificationContainer", &ShopTabUi::notificationContainer)
            .Field("notificationText", &ShopTabUi::notificationText);
        return true;
    }();
    (void)registered;
}

void ShopTabUi::Setup(const std::string& /*identifier*/, engine::SpriteRef sprite, int notificationsAmount,
                      std::function<void()> onTap) {
    if (engine::Image* icon = image.Get()) icon->SetSprite(std::move(sprite));
    UpdateNotifications(notificationsAmount);
    onTapAction = std::move(onTap);
    engine::Toggle* own = toggle.Get();
    if (own == nullptr) return;
    // -1 means no listener was added yet. Without the removal, a second Setup would make each tap
    // run the action twice.
    if (toggleListener != -1) own->onValueChanged.RemoveListener(toggleListener);
    // The toggle may outlive this component, so the listener holds a handle and does nothing once
    // the tab is gone.
    toggleListener = own->onValueChanged.AddListener([self = engine::Handle<ShopTabUi>(this)](bool isOn) {
        if (ShopTabUi* tab = self.Get()) tab->OnToggleValueChanged(isOn);
    });
}

void ShopTabUi::UpdateNotifications(int notificationsAmount) {
    if (engine::GameObject* badge = notificationContainer.Get()) badge->SetActive(notificationsAmount > 0);
    if (TolvanText* text = notificationText.Get()) text->SetText(std::to_string(notificationsAmount));
}

void ShopTabUi::OnToggleValueChanged(bool isOn) {
    // The toggle also reports being turned off, which must not run the action.
    if (isOn && onTapAction) onTapAction();
}

}  // namespace tolvan
