/*
 * Supplies the default behaviour of a step: remember the add-on, keep the active flag and refuse a
 * reset. The add-on calls activation, reset and deactivation; derived steps add their effects
 * around these.
 */
#include "tutorial/TutorialAddonElement.h"

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/TutorialAddon.h"

namespace tolvan {

void TutorialAddonElement::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<TutorialAddonElement>("Tolvan.TutorialAddonElement");
        return true;
    }();
    (void)registered;
}

void TutorialAddonElement::OnElementActivated(TutorialAddon& addon) {
    // The error is only logged and the activation goes on. A step that can be rewound has to clear
    // the flag in its `Reset`, for example with `ResetInternal`, or its next activation is
    // reported here.
    if (isActive)
        engine::Debug::LogError("TutorialAddonElement activated twice. This MUST not happen: " + gameObject()->name(),
                                this);
    parent = engine::Handle<TutorialAddon>(&addon);
    isActive = true;
}

TutorialAddon* TutorialAddonElement::Parent() const { return parent.Get(); }

void TutorialAddonElement::OnElementDeactivated(TutorialAddon&) { isActive = false; }

void TutorialAddonElement::Reset() {
    // `TutorialAddon::ResetOne` catches this type, so the rewind continues with the step before.
    throw TutorialResetNotImplemented("Reset() called for tutorial addon element which does not implement it!");
}

}  // namespace tolvan
