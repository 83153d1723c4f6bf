/*
 * Forces an NPC's game object on or off for the duration of a tutorial step and then puts back the
 * state it had before. The lookup and the switch wait for WhenSceneReady; the handle and initial
 * state saved there are what deactivation works from.
 */
#include "tutorial/elements/SetActiveNpcAddonElement.h"

#include <string>

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "npc/npcs/NpcView.h"
#include "tutorial/elements/ElementHelpers.h"
#include "tutorial/elements/NpcSteps.h"

namespace tolvan {

using namespace tutorial_elements;

void SetActiveNpcAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<SetActiveNpcAddonElement>("Tolvan.SetActiveNpcAddonElement")
            .Base<TutorialAddonElement>()
            .Field("npcDescId", &SetActiveNpcAddonElement::npcDescId)
            .Field("setEnabled", &SetActiveNpcAddonElement::setEnabled);
        return true;
    }();
    (void)registered;
}

void SetActiveNpcAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // Zero and negative ids, including the default -1, mean no NPC was configured.
    if (npcDescId <= 0) return;
    WhenSceneReady(*this, [this] {
        NpcView* npc = FindNpc(npcDescId);
        if (npc == nullptr) {
            engine::Debug::Log("Skipping SetActiveNpcAddonElement, due to npc not found with descId: " +
                               std::to_string(npcDescId));
            return;
        }
        npcView = engine::Handle<NpcView>(npc);
        // Read before SetActive, or the saved value would simply be setEnabled. With an NPC that
        // is active and setEnabled false, true is saved, the NPC is hidden, and deactivation shows
        // it again.
        initialState = npc->gameObject()->activeSelf();
        npc->gameObject()->SetActive(setEnabled);
    });
}

void SetActiveNpcAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    // The handle stays empty when the lookup was skipped or failed, so nothing is restored then.
    if (IsActive() && npcView) npcView->gameObject()->SetActive(initialState);
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
