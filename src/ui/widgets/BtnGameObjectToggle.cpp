/*
 * Ties a button's click to flipping the active state of another object. Awake first hides that
 * object if asked to, then subscribes a listener that calls Toggle.
 */
#include "engine/scene/TypeBuilder.h"
#include "ui/widgets/BtnGameObjectToggle.h"

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void BtnGameObjectToggle::RegisterType() {
    static const bool registered = [] {
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<BtnGameObjectToggle>("Tolvan.BtnGameObjectToggle")
            .Base<engine::Component>()
            .Field("toggleButton", &BtnGameObjectToggle::toggleButton)
            .Field("objectToToggle", &BtnGameObjectToggle::objectToToggle)
            .Field("HideObjectOnAwake", &BtnGameObjectToggle::HideObjectOnAwake);
        return true;
    }();
    (void)registered;
}

void BtnGameObjectToggle::Awake() {
    if (HideObjectOnAwake && objectToToggle) objectToToggle->SetActive(false);
    if (!toggleButton) return;
    // The listener looks its component up through a handle at each click, and a null result makes
    // the click do nothing.
    toggleButton->AddListener([self = engine::Handle<BtnGameObjectToggle>(this)] {
        if (BtnGameObjectToggle* button = self.Get()) button->Toggle();
    });
}

void BtnGameObjectToggle::Toggle() {
    // Goes by the state in the hierarchy, so a target under an inactive parent counts as hidden
    // and is set active.
    if (engine::GameObject* target = objectToToggle.Get()) target->SetActive(!target->activeInHierarchy());
}

}  // namespace tolvan
