#pragma once

// A tutorial step that stops an NPC's own behaviour until the tutorial ends.

#include <cstdint>

#include "engine/scene/Handle.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class NpcView;

class DisableNpcAiAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    int32_t npcDescId = -1;

private:
    engine::Handle<NpcView> npcView;
};

}  // namespace tolvan
