#pragma once

// A tutorial step that shows an NPC of the scene and holds its behaviour; when the tutorial
// ends the NPC gets back its earlier visibility (unless told to stay) and its behaviour.

#include <cstdint>

#include "engine/scene/Handle.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class NpcView;

class ShowNpcAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;
    void OnSceneSynced();

    int32_t npcDescId = -1;
    bool keepVisibilityOnDeactivate = false;

private:
    bool initialState = false;
    engine::Handle<NpcView> npcView;
};

}  // namespace tolvan
