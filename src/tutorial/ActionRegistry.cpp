/*
 * Brings named tutorial elements together with the actions that want them, whichever comes first.
 * One map holds a handle per identifier, the other the actions waiting for it.
 * ExecuteOnElementByIdentifier runs its action at once on a living element and otherwise queues
 * it; RegisterIdentifier stores the element and then drains that queue.
 */
#include "tutorial/ActionRegistry.h"

#include "engine/app/Log.h"

namespace tolvan {

ActionRegistry::ActionRegistry(std::string registryName_) : registryName(std::move(registryName_)) {}

void ActionRegistry::RegisterIdentifier(const std::string& identifier, engine::GameObject& element) {
    if (const auto found = elementMap.find(identifier); found != elementMap.end() && found->second) {
        engine::Debug::LogError(registryName +
                                ": Tried to register tutorial ui element twice with the same name: " + identifier);
        return;
    }
    // Stored before the waiting actions run, so an action that looks the identifier up finds the
    // element. The assignment also replaces a stale entry.
    elementMap[identifier] = engine::Handle<engine::GameObject>(&element);
    ExcecutePendingAction(identifier, element);
}

void ActionRegistry::ExcecutePendingAction(const std::string& identifier, engine::GameObject& uiElement) {
    const auto found = elementActionMap.find(identifier);
    if (found == elementActionMap.end()) return;
    // Taken out first: an action left for the same identifier while these run waits for
    // the next registration.
    std::vector<Action> actions = std::move(found->second);
    elementActionMap.erase(found);
    const engine::Handle<engine::GameObject> element(&uiElement);
    for (Action& action : actions) {
        // An action may destroy the element, so the handle is checked before each one. Actions
        // left over at that point are dropped with the local vector.
        if (!element) return;
        action(*element.Get());
    }
}

void ActionRegistry::UnregisterIdentifier(const std::string& identifier, engine::GameObject& element,
                                          bool ignoreUnregisteringUnknownIdentifer) {
    const auto found = elementMap.find(identifier);
    if (found == elementMap.end()) {
        if (!ignoreUnregisteringUnknownIdentifer) {
            engine::Debug::LogError(registryName +
                                    ": Tried to unregister tutorial ui element, but is not registered: " + identifier);
        }
        return;
    }
    // A registration whose object is gone is stale and goes with any unregistering.
    if (found->second && found->second.Get() != &element) return;
    elementMap.erase(found);
}

// Null stands both for an unknown identifier and for one whose object is gone.
engine::GameObject* ActionRegistry::GetElementByIdentifier(const std::string& identifier) const {
    const auto found = elementMap.find(identifier);
    return found != elementMap.end() ? found->second.Get() : nullptr;
}

void ActionRegistry::ExecuteOnElementByIdentifier(const std::string& identifier, Action action) {
    if (engine::GameObject* element = GetElementByIdentifier(identifier)) {
        action(*element);
        return;
    }
    elementActionMap[identifier].push_back(std::move(action));
}

// Drops all actions waiting under the identifier, whoever left them.
void ActionRegistry::ClearExecuteOnElement(const std::string& identifier) { elementActionMap.erase(identifier); }

}  // namespace tolvan
