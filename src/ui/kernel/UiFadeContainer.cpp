/*
 * Moves elements between a root that fades and a root that stays visible. Setting a new visible
 * element first sends the previous one back to the fading root.
 */
#include "engine/scene/TypeBuilder.h"
#include "ui/kernel/UiFadeContainer.h"

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void UiFadeContainer::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<UiFadeContainer>("Tolvan.UiFadeContainer")
            .Base<BaseUi>()
            .Field("fadeRoot", &UiFadeContainer::fadeRoot)
            .Field("alwaysVisibleRoot", &UiFadeContainer::alwaysVisibleRoot)
            .Field("canvasGroup", &UiFadeContainer::canvasGroup);
        return true;
    }();
    (void)registered;
}

void UiFadeContainer::RegisterFadeElement(engine::Transform* element) {
    if (element != nullptr && fadeRoot) element->SetParent(fadeRoot.Get(), true);
}

void UiFadeContainer::SetAlwaysVisibleElement(engine::Transform* element) {
    // Clearing comes first: done afterwards on an empty root, it would send the new element
    // straight back. A null element just clears.
    ClearAlwaysVisible();
    if (element != nullptr && alwaysVisibleRoot) element->SetParent(alwaysVisibleRoot.Get(), true);
}

void UiFadeContainer::ClearAlwaysVisible() {
    // Without a fading root the element stays put, as there is nowhere to return it.
    if (!alwaysVisibleRoot || alwaysVisibleRoot->childCount() == 0 || !fadeRoot) return;
    alwaysVisibleRoot->GetChild(0)->SetParent(fadeRoot.Get(), true);
}

}  // namespace tolvan
