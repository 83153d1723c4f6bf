/*
 * Registers the purchase popup's type with the engine under its base popup type, doing the work on
 * the first call only.
 */
#include "production/ui/FarmBuffUiPopupPurchase.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void FarmBuffUiPopupPurchase::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        engine::TypeRegistry::Register<FarmBuffUiPopupPurchase>("Tolvan.FarmBuffUiPopupPurchase").Base<BasePopup>();
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
