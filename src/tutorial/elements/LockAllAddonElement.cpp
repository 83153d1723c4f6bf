/*
 * Sets one shared lock flag when the step starts and clears it when the step ends. The flag
 * belongs to the lock manager and other steps write it too, so the last writer decides.
 */
#include "tutorial/elements/LockAllAddonElement.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/elements/ElementHelpers.h"
#include "ui/kernel/LockManager.h"

namespace tolvan {

using namespace tutorial_elements;

void LockAllAddonElement::RegisterType() {
    // The static local runs the lambda once, however often registration is asked for.
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<LockAllAddonElement>("Tolvan.LockAllAddonElement").Base<TutorialAddonElement>();
        return true;
    }();
    (void)registered;
}

void LockAllAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    Locks().LockAll = true;
}

void LockAllAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    Locks().LockAll = false;
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
