#pragma once

// A tutorial step that removes a UI clone (and optionally a registered arrow) as soon as a
// given UI element registers; it keeps waiting for that element after its tutorial moved on.

#include <string>

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class RemoveCloneUiOnElementActivatedAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void Reset() override;

    static void RemoveClonedElement(const std::string& clonedElementIdentifier);

    std::string uiIdentifier;
    std::string cloneIdentifier;
    bool removeClonedArrow = false;
    std::string arrowIdentifier;
};

}  // namespace tolvan
