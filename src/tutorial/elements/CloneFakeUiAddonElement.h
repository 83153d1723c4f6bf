#pragma once

// A tutorial step that lays a copy over a registered UI element: the copy looks the same but
// only reports its press under its own identifier, so that the tutorial decides what the
// press does. The original can be hidden while the copy exists.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class CloneFakeUiAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    std::string registeredUiElement;
    // Must differ from the original's identifier: one identifier holds one object.
    std::string cloneIdentifier;
    bool disableOriginal = false;

private:
    void MakeClone(engine::GameObject& original);

    engine::Handle<engine::GameObject> clonedUiElement;
    engine::Handle<engine::GameObject> originalUiElement;
    bool originalState = false;
};

}  // namespace tolvan
