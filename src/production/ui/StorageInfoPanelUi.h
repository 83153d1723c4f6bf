#pragma once

// The panel beside a tapped storage stack: the item's name and description, with an arrow
// pointing back at the stack.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "production/Item.h"
#include "ui/kernel/TolvanText.h"
#include "ui/tooltips/TooltipSide.h"

namespace tolvan {

class StorageInfoPanelUi : public engine::Component {
public:
    // Registers "Tolvan.StorageInfoPanelUi" (once).
    static void RegisterType();

    // Nothing for a stack of 0 or less (logged).
    virtual void Show(const Item& shown, TooltipSide side);
    void Hide();

    engine::Handle<engine::Image> icon;
    engine::Handle<TolvanText> labelName;
    engine::Handle<TolvanText> labelDescription;
    engine::Handle<engine::GameObject> leftArrow;
    engine::Handle<engine::GameObject> rightArrow;
    std::function<void()> onClose;
    Item item;

protected:
    // False when the stack cannot be shown.
    bool ShowItem(const Item& shown, TooltipSide side);
};

}  // namespace tolvan
