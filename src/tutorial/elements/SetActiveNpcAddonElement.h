#pragma once

// A tutorial step that switches an NPC of the scene on or off until the tutorial ends.

#include <cstdint>

#include "engine/scene/Handle.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class NpcView;

class SetActiveNpcAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    int32_t npcDescId = -1;
    bool setEnabled = false;

private:
    bool initialState = false;
    engine::Handle<NpcView> npcView;
};

}  // namespace tolvan
