#pragma once

// A tutorial step that shows the quest's objective in a tutorial dialog, everything else
// locked; closing the dialog reports the quest's text-only condition as done.

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class QuestTextOnlyAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

private:
    engine::Handle<engine::GameObject> openDialogGameObject;
};

}  // namespace tolvan
