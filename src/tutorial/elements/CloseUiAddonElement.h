#pragma once

// A tutorial step that closes the windows that could stand in the tutorial's way, at once or
// after a delay, on activation or when the tutorial ends.

#include <vector>

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class BaseUiElement;

class CloseUiAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    // The closable windows that exist, in closing order.
    static std::vector<BaseUiElement*> GetUiElements();
    static void CloseElement(BaseUiElement* uiElement);

    bool executeOnDeactivate = false;
    float closeDelay = -1.0f;

private:
    void CloseAll();
};

}  // namespace tolvan
