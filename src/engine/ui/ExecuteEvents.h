#pragma once

// Delivery of one event type to the handlers of an object or of the first object up the
// hierarchy that has one. A handler counts when its component is enabled on an active object.
//
//   ExecuteEvents::Execute<IPointerClickHandler>(object, data,
//       [](IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); });

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace tolvan::engine {

class ExecuteEvents {
public:
    template <typename H>
    static bool CanHandle(const GameObject* object) {
        if (object == nullptr || !object->activeInHierarchy()) return false;
        for (const auto& c : object->components())
            if (dynamic_cast<H*>(c.get()) != nullptr && c->isActiveAndEnabled()) return true;
        return false;
    }

    // Calls every enabled handler of type H on the object; true if there was one.
    template <typename H, typename D, typename F>
    static bool Execute(GameObject* object, D& data, F&& call) {
        if (object == nullptr || !object->activeInHierarchy()) return false;
        std::vector<Handle<Component>> handlers;
        for (const auto& c : object->components())
            if (dynamic_cast<H*>(c.get()) != nullptr && c->isActiveAndEnabled()) handlers.emplace_back(c.get());
        for (const Handle<Component>& h : handlers) {
            Component* c = h.Get();
            if (c == nullptr || !c->isActiveAndEnabled()) continue;
            call(*dynamic_cast<H*>(c), data);
        }
        return !handlers.empty();
    }

    // The object itself or the nearest ancestor with a handler of type H.
    template <typename H>
    static GameObject* GetEventHandler(GameObject* object) {
        for (GameObject* o = object; o != nullptr; o = o->ParentObject())
            if (CanHandle<H>(o)) return o;
        return nullptr;
    }

    // Executes on the nearest object up the hierarchy that handles H; returns it.
    template <typename H, typename D, typename F>
    static GameObject* ExecuteHierarchy(GameObject* object, D& data, F&& call) {
        GameObject* target = GetEventHandler<H>(object);
        if (target != nullptr) Execute<H>(target, data, std::forward<F>(call));
        return target;
    }
};

}  // namespace tolvan::engine
