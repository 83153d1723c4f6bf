/*
 * Drives the sidebar's animator through one bool and registers the close handler by name, so that
 * an animation event can find it.
 */
#include "ui/hud/HudSidebarLeft.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/IObjectDragging.h"

namespace tolvan {

namespace {

// Hashed once at start-up; the name must match the animator's parameter.
const std::int32_t BoolShowHash = engine::Animator::StringToHash("BoolShow");

}  // namespace

void HudSidebarLeft::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<HudSidebarLeft>("Tolvan.HudSidebarLeft")
            .Base<engine::Component>()
            .Field("vanishAnimator", &HudSidebarLeft::vanishAnimator)
            .Field("Container", &HudSidebarLeft::Container)
            .Method("OnCloseAnimationFinished", &HudSidebarLeft::OnCloseAnimationFinished);
        return true;
    }();
    (void)registered;
}

// The drag is stopped for showing as well as hiding, even when no animator is set.
void HudSidebarLeft::Show(bool show) {
    if (IObjectDragging* dragging = IObjectDragging::Installed()) dragging->StopObjDragging();
    if (engine::Animator* animator = vanishAnimator.Get()) animator->SetBool(BoolShowHash, show);
}

}  // namespace tolvan
