/*
 * Makes and removes named copies of UI elements, with the tutorial manager's UI registry as the
 * only link between the two functions. The cloning side registers the copy under an identifier,
 * and the removing side needs just that identifier to find the copy again.
 */
#include "tutorial/elements/UiClones.h"

#include "core/Game.h"
#include "engine/math/Transform.h"
#include "engine/scene/Object.h"
#include "tutorial/TutorialManager.h"

namespace tolvan::tutorial_elements {

engine::GameObject* CloneUiElement(engine::GameObject& original, const std::string& cloneIdentifier) {
    engine::GameObject* clone = engine::Object::Instantiate(&original, original.transform()->parent());
    // A failed instantiation registers nothing and the null goes back to the caller, who has to
    // check it.
    if (clone != nullptr) Game::TutorialManager().UiRegistry.RegisterIdentifier(cloneIdentifier, *clone);
    return clone;
}

void RemoveClonedElement(const std::string& identifier) {
    ActionRegistry& registry = Game::TutorialManager().UiRegistry;
    engine::GameObject* registered = registry.GetElementByIdentifier(identifier);
    if (registered == nullptr) return;
    // Unregistered while the object still exists, so the registry is not left with an entry for a
    // destroyed one.
    registry.UnregisterIdentifier(identifier, *registered);
    engine::Object::DestroyImmediate(registered);
}

}  // namespace tolvan::tutorial_elements
