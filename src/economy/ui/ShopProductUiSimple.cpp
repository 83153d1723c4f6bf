/*
 * Fills one shop item from the first entry of its product's content: the amount becomes the text,
 * and the record with that entry's id in the design database feeds the picture's tooltip. Text and
 * picture are optional, so a missing one does not stop the other.
 */
#include "economy/ui/ShopProductUiSimple.h"

#include <memory>
#include <string>

#include "economy/records/ProductDesc.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipSide.h"
#include "ui/tooltips/TooltipUi.h"
#include "world/design/DesignDB.h"

namespace tolvan {

void ShopProductUiSimple::RegisterType() {
    static const bool registered = [] {
        ShopProductUiBase::RegisterType();
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<ShopProductUiSimple>("Tolvan.ShopProductUiSimple")
            .Base<ShopProductUiBase>()
            .Field("amountText", &ShopProductUiSimple::amountText);
        return true;
    }();
    (void)registered;
}

void ShopProductUiSimple::SetContent(const ProductDesc& desc) {
    engine::Image* preview = previewImage.Get();
    // The picture has to receive raycasts, or a press would pass through it and the tooltip could
    // not open.
    if (preview != nullptr) preview->raycastTarget = true;
    if (desc.content.empty()) {
        engine::Debug::LogError("ShopProductUiSimple: Could not find any content for the productDesc: " + desc.name);
        return;
    }
    const DescAmount first = desc.content.front();
    if (TolvanText* amount = amountText.Get()) amount->SetText(std::to_string(first.amount));
    if (preview == nullptr || !TooltipUi::CanCreate()) return;
    DesignDB* designDb = GetDesignDb();
    const std::shared_ptr<ObjDesc> entry = designDb != nullptr ? designDb->GetById(first.descId) : nullptr;
    // The callback holds the shared pointer by value, so the record lives as long as the tooltip
    // can ask for it. Without a database or record it returns null.
    TooltipHelper::SetupAsDescriptionTooltip(
        TooltipUi::GetInstance(), dynamic_cast<engine::RectTransform*>(preview->transform()),
        [entry]() -> const ObjDesc* { return entry.get(); }, {}, TooltipSide::Top);
}

}  // namespace tolvan
