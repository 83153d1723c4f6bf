/*
 * Keeps an icon's colour in step with the toggle on the same object. Awake finds the toggle,
 * subscribes and colours once; from then on each change event runs Colorize again, which reads the
 * state from the toggle itself.
 */
#include "ui/widgets/ToggleIconColorizer.h"

#include "core/util/ExtensionMethods.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void ToggleIconColorizer::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<ToggleIconColorizer>("Tolvan.ToggleIconColorizer")
            .Base<engine::Component>()
            .Field("Icon", &ToggleIconColorizer::Icon)
            .Field("ColorSelected", &ToggleIconColorizer::ColorSelected)
            .Field("ColorUnselected", &ToggleIconColorizer::ColorUnselected);
        return true;
    }();
    (void)registered;
}

void ToggleIconColorizer::Awake() {
    toggle = GetComponent<engine::Toggle>();
    if (!toggle) {
        engine::Debug::LogError("Couldn't find toggle component.");
        return;
    }
    listener_ = toggle->onValueChanged.AddListener([this](bool) { Colorize(); });
    // The event reports changes only, so the starting state has to be coloured here.
    Colorize();
}

void ToggleIconColorizer::OnDestroy() {
    // The listener captures this and must not outlive it; the id stays -1 when Awake found no
    // toggle.
    if (engine::Toggle* own = toggle.Get(); own && listener_ >= 0) own->onValueChanged.RemoveListener(listener_);
}

void ToggleIconColorizer::Colorize() {
    if (!toggle) return;
    // A missing icon is logged on every call, with the object's path to help find it in the scene.
    if (!Icon) {
        engine::Debug::LogError("ColorizedToggleIcon: No icon linked. Couldn't colorize icon. " +
                                ExtensionMethods::GetHierarchyPath(gameObject()) + " " + gameObject()->name());
        return;
    }
    Icon->SetColor(toggle->isOn() ? ColorSelected : ColorUnselected);
}

}  // namespace tolvan
