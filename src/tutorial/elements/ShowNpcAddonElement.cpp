/*
 * Makes one NPC visible and stops its AI while a tutorial step is active, then undoes both.
 * Activation only schedules the work; OnSceneSynced finds the NPC, remembers its visibility and
 * keeps a handle to it. Deactivation works from that handle and the remembered state, and does not
 * search again.
 */
#include "tutorial/elements/ShowNpcAddonElement.h"

#include <string>

#include "creatures/creature/CreatureBehaviour.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "npc/npcs/NpcView.h"
#include "tutorial/elements/ElementHelpers.h"
#include "tutorial/elements/NpcSteps.h"

namespace tolvan {

using namespace tutorial_elements;

namespace {

void LogNotFound(int32_t npcDescId) {
    engine::Debug::Log("Visibility change not available, NPC Not found: " + std::to_string(npcDescId));
}

}  // namespace

void ShowNpcAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<ShowNpcAddonElement>("Tolvan.ShowNpcAddonElement")
            .Base<TutorialAddonElement>()
            .Field("npcDescId", &ShowNpcAddonElement::npcDescId)
            .Field("keepVisibilityOnDeactivate", &ShowNpcAddonElement::keepVisibilityOnDeactivate);
        return true;
    }();
    (void)registered;
}

void ShowNpcAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // The default id of -1 means no NPC is set, so nothing is scheduled.
    if (npcDescId >= 0) WhenSceneReady(*this, [this] { OnSceneSynced(); });
}

void ShowNpcAddonElement::OnSceneSynced() {
    NpcView* npc = FindNpc(npcDescId);
    if (npc == nullptr) {
        LogNotFound(npcDescId);
        return;
    }
    npcView = engine::Handle<NpcView>(npc);
    // Must be read before SetActive(true), or the step would always restore the NPC as visible.
    initialState = npc->gameObject()->activeInHierarchy();
    npc->gameObject()->SetActive(true);
    if (CreatureBehaviour* creature = npc->CreatureBehaviour()) creature->StopAi(true, true);
    else engine::Debug::LogError("StopAI: No CreatureBehaviour found", this);
}

// keepVisibilityOnDeactivate affects only the visibility: the AI is started again either way. An
// empty handle means the NPC was not found or has gone since, which is only logged. The base call
// comes last because the cleanup first asks IsActive.
void ShowNpcAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    if (IsActive() && npcDescId > 0) {
        if (npcView) {
            if (!keepVisibilityOnDeactivate) npcView->gameObject()->SetActive(initialState);
            if (CreatureBehaviour* creature = npcView->CreatureBehaviour()) creature->StartAi();
            else engine::Debug::LogError("StopAI: No CreatureBehaviour found", this);
        } else {
            LogNotFound(npcDescId);
        }
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
