#pragma once

// A tutorial step that switches a registered UI element on or off as soon as it registers,
// and gives it back its own state when the tutorial ends.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class EnableUiElementAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    // Restores whether or not this step is still active: the element was changed by it.
    void OnElementDeactivated(TutorialAddon& parent) override;

    std::string uiElementIdentifier;
    bool enableElement = false;

private:
    bool originalState = false;
    engine::Handle<engine::GameObject> uiElement;
};

}  // namespace tolvan
