#pragma once

// Copies of registered UI elements that tutorial steps lay over the originals, and their
// removal.

#include <string>

#include "engine/scene/GameObject.h"

namespace tolvan::tutorial_elements {

// A copy of `original` under the original's own parent, so it shows where the original is,
// registered in the UI registry under `cloneIdentifier`.
engine::GameObject* CloneUiElement(engine::GameObject& original, const std::string& cloneIdentifier);
// Unregisters the object registered under the identifier and destroys it at once; nothing
// when there is none.
void RemoveClonedElement(const std::string& identifier);

}  // namespace tolvan::tutorial_elements
