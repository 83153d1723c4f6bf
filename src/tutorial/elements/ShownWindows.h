#pragma once

// Reading the window manager's holders without creating anything: a window that was never
// created is not shown.

#include <type_traits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUiElement.h"

namespace tolvan::tutorial_elements {

template <class T>
T* Pointer(T* element) {
    return element;
}
template <class T>
T* Pointer(const engine::Handle<T>& element) {
    return element.Get();
}

// The holder's element if it was created and still exists.
template <class Holder>
auto Created(const Holder& holder) -> decltype(Pointer(holder.NonCreateInstance())) {
    return holder.IsCreated() ? Pointer(holder.NonCreateInstance()) : nullptr;
}

// A window by its shown state; a plain UI part (no window) by being active in the scene.
template <class Holder>
bool IsShown(const Holder& holder) {
    const auto* element = Created(holder);
    if (element == nullptr) return false;
    if constexpr (std::is_convertible_v<decltype(element), const BaseUiElement*>)
        return static_cast<const BaseUiElement*>(element)->IsShown;
    else return element->gameObject()->activeInHierarchy();
}

}  // namespace tolvan::tutorial_elements
