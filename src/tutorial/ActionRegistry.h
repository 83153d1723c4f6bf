#pragma once

// Tutorial targets by name: a target registers its object under a fixed identifier while
// it exists; a tutorial step asks for an identifier and gets the object at once, or leaves
// an action that runs at the next registration of that identifier. The registry does not
// own the objects: one destroyed without unregistering counts as absent.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class ActionRegistry {
public:
    using Action = std::function<void(engine::GameObject&)>;

    explicit ActionRegistry(std::string registryName);

    // A second object under a registered identifier is refused (logged): the first stays.
    // A registration whose object is gone gives way.
    void RegisterIdentifier(const std::string& identifier, engine::GameObject& element);
    // Runs and drops the identifier's waiting actions, in the order they were left.
    void ExcecutePendingAction(const std::string& identifier, engine::GameObject& uiElement);
    // Only the object registered under the identifier unregisters it: the disable of a
    // refused duplicate leaves the first registration in place. An identifier not
    // registered is logged unless `ignoreUnregisteringUnknownIdentifer`.
    void UnregisterIdentifier(const std::string& identifier, engine::GameObject& element,
                              bool ignoreUnregisteringUnknownIdentifer = false);
    engine::GameObject* GetElementByIdentifier(const std::string& identifier) const;
    void ExecuteOnElementByIdentifier(const std::string& identifier, Action action);
    void ClearExecuteOnElement(const std::string& identifier);

    const std::string& RegistryName() const { return registryName; }
    bool HasPendingActions(const std::string& identifier) const { return elementActionMap.contains(identifier); }

private:
    std::string registryName;
    std::map<std::string, engine::Handle<engine::GameObject>> elementMap;
    std::map<std::string, std::vector<Action>> elementActionMap;
};

}  // namespace tolvan
