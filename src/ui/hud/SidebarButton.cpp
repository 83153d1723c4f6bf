/*
 * Gives sidebar buttons a common registered base whose Show ends a running object drag; its
 * argument is ignored, so showing and hiding act alike, and without an installed drag handler
 * nothing happens.
 */
#include "ui/hud/SidebarButton.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/IObjectDragging.h"

namespace tolvan {

void SidebarButton::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<SidebarButton>("Tolvan.SidebarButton")
            .Base<BaseUi>()
            .Field("vanishAnimator", &SidebarButton::vanishAnimator);
        return true;
    }();
    (void)registered;
}

void SidebarButton::Show(bool /*show*/) {
    if (IObjectDragging* dragging = IObjectDragging::Installed()) dragging->StopObjDragging();
}

}  // namespace tolvan
