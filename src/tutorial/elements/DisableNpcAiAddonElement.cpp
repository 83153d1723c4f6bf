/*
 * Stops the AI of one NPC once the scene is ready and starts it again on deactivation. The npcView
 * handle links the two halves: it is filled only when the NPC was found, and deactivation does
 * nothing to the AI without it.
 */
#include "tutorial/elements/DisableNpcAiAddonElement.h"

#include <string>

#include "creatures/creature/CreatureBehaviour.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "npc/npcs/NpcView.h"
#include "tutorial/elements/ElementHelpers.h"
#include "tutorial/elements/NpcSteps.h"

namespace tolvan {

using namespace tutorial_elements;

void DisableNpcAiAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<DisableNpcAiAddonElement>("Tolvan.DisableNpcAiAddonElement")
            .Base<TutorialAddonElement>()
            .Field("npcDescId", &DisableNpcAiAddonElement::npcDescId);
        return true;
    }();
    (void)registered;
}

void DisableNpcAiAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    WhenSceneReady(*this, [this] {
        // A negative id means no NPC was chosen, so the step does nothing.
        if (npcDescId < 0) return;
        NpcView* npc = FindNpc(npcDescId);
        // The handle stays as it was here, and a missing NPC is only logged.
        if (npc == nullptr) {
            engine::Debug::Log("Skipping DisableNpcAiAddonElement, due to npc not found with descId: " +
                               std::to_string(npcDescId));
            return;
        }
        npcView = engine::Handle<NpcView>(npc);
        if (CreatureBehaviour* creature = npc->CreatureBehaviour()) creature->StopAi(true, true);
        else engine::Debug::LogError("StartAi: No CreatureBehaviour found", this);
    });
}

void DisableNpcAiAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    // The handle also covers an NPC destroyed in the meantime. This check precedes the base call,
    // as it depends on the step still being active.
    if (IsActive() && npcView) {
        if (CreatureBehaviour* creature = npcView->CreatureBehaviour()) creature->StartAi();
        else engine::Debug::LogError("StartAi: No CreatureBehaviour found", this);
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
