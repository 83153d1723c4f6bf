#pragma once

// An item slot that is selected instead of dragged: it shows a stored item and its count,
// and holding it shows the item's tooltip after the design data's delay.

#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "render/UiShaderExposer.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanButton.h"
#include "world/desc/DescAmount.h"

namespace tolvan {

class SelectableItemSlotUi : public BaseUi {
public:
    static void RegisterType();

    engine::Handle<engine::GameObject> grpItemContent;
    engine::Handle<engine::Image> icon;
    bool isCrop = false;
    engine::Handle<engine::CanvasGroup> iconCanvasGroup;
    engine::Handle<engine::Text> counter;
    engine::Handle<TolvanButton> BtnSelect;
    engine::Handle<UiShaderExposer> iconShader;
    DescAmount Item;

    void Awake() override;
};

}  // namespace tolvan
