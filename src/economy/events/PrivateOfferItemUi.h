#pragma once

// One content entry of a private offer's window: the icon and, for currencies and goods, the
// amount, else the name.

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanText.h"
#include "world/desc/DescAmount.h"

namespace tolvan {

class PrivateOfferItemUi : public BaseUi {
public:
    static constexpr int IconSize = 256;

    engine::Handle<engine::LayoutElement> layoutElement;
    engine::Handle<engine::Image> icon;
    engine::Handle<TolvanText> amountLabel;

    // Registers "Tolvan.PrivateOfferItemUi" (once).
    static void RegisterType();

    void Setup(const DescAmount& content);
    void SetSize(float x, float y);
};

}  // namespace tolvan
