#pragma once

// A simple tab button with an icon and a badge count; turning its toggle on runs its action.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class ShopTabUi : public engine::Component {
public:
    engine::Handle<engine::Toggle> toggle;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::GameObject> notificationContainer;
    engine::Handle<TolvanText> notificationText;

    // Registers "Tolvan.ShopTabUi" (once).
    static void RegisterType();

    // The identifier is not used.
    void Setup(const std::string& identifier, engine::SpriteRef sprite, int notificationsAmount,
               std::function<void()> onTap);
    // The badge shows only above 0.
    void UpdateNotifications(int notificationsAmount);

private:
    void OnToggleValueChanged(bool isOn);

    std::function<void()> onTapAction;
    int toggleListener = -1;
};

}  // namespace tolvan
