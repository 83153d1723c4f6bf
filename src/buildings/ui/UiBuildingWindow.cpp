#include "buildings/ui/UiBuildingWindow.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/views/ObjView.h"

namespace tolvan {

void UiBuildingWindow::RegisterType() {
    static const bool registered = [] {
        BaseWindow::RegisterType();
        engine::TypeRegistry::Register<UiBuildingWindow>("Tolvan.UiBuildingWindow").Base<BaseWindow>();
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
