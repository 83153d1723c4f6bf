/*
 * Opens a popup by running its set-up delegate, moving it behind its last sibling in order and
 * then leaving the rest to BaseWindow.
 */
#include "ui/kernel/BasePopup.h"

#include "engine/math/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void BasePopup::RegisterType() {
    static const bool registered = [] {
        BaseWindow::RegisterType();
        engine::TypeRegistry::Register<BasePopup>("Tolvan.BasePopup").Base<BaseWindow>();
        return true;
    }();
    (void)registered;
}

void BasePopup::Open() {
    // Optional: calling an empty std::function would throw.
    if (SetupDelegate) SetupDelegate(*this);
    transform()->SetAsLastSibling();
    BaseWindow::Open();
}

}  // namespace tolvan
