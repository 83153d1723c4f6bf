#pragma once

// The icon that the swipe demonstrations move from where a drag starts to where it ends.

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class TutorialSwipeIconUi : public BaseUi {
public:
    static void RegisterType();
    // A new icon from the tutorial window templates in the dynamic-elements layer, hidden;
    // none without a window manager (logged).
    static TutorialSwipeIconUi* Create();

    void SetIcon(const engine::SpriteRef& sprite);
    void EnableDescIcon(bool enable);

    engine::Handle<engine::Image> iconImage;
};

}  // namespace tolvan
