/*
 * Shows at most one model of a diggable object by the state number the server sends. Spawning
 * builds a hidden model per state, in the record's order. State syncs and state-change messages
 * both end in ChangeObjectState, which hides the old model before showing the new one.
 */
#include "npc/companions/DiggableObjectView.h"

#include "engine/scene/GameObject.h"
#include "npc/records/DiggableDesc.h"
#include "protocol/DiggableObjectSpawnModule.h"
#include "protocol/DiggableObjectStateUpdateResponseModule.h"

namespace tolvan {

void DiggableObjectView::RegisterHandlers(ObjViewHandlers::Registrar<DiggableObjectView>& registrar) {
    registrar.Handle<protocol::DiggableObjectStateUpdateResponseModule>("OnStateChange", &DiggableObjectView::OnStateChange,
                                                                         {"objId", "state"});
}

void DiggableObjectView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    // The models are made first, so a state applied while the base class spawns already has models
    // to switch.
    CreateStateModels();
    SpawnableObjectView::OnSpawn(state);
}

void DiggableObjectView::OnStateSync(const protocol::ObjectSpawnModule& state) {
    SpawnableObjectView::OnStateSync(state);
    if (const auto* diggable = dynamic_cast<const protocol::DiggableObjectSpawnModule*>(&state))
        ChangeObjectState(diggable->state);
}

void DiggableObjectView::CreateStateModels() {
    states.clear();
    const auto* desc = dynamic_cast<const DiggableDesc*>(ObjDesc.get());
    if (desc == nullptr) return;
    for (const engine::Template& model : desc->stateModels) {
        engine::GameObject* shown = model.empty() ? nullptr : model.Instantiate(transform());
        if (shown != nullptr) shown->SetActive(false);
        // An empty template still takes a slot, so index and state number stay equal: with {A,
        // empty, C}, state 2 shows C and state 1 shows nothing.
        states.emplace_back(shown);
    }
}

void DiggableObjectView::ChangeObjectState(int newState) {
    if (currentStateIndex != -1) SetStateActive(currentStateIndex, false);
    // With three models, states 0 to 2 are kept; 3 or -5 becomes -1, meaning nothing is shown.
    currentStateIndex = IsValidIndex(newState) ? newState : -1;
    if (currentStateIndex != -1) SetStateActive(currentStateIndex, true);
}

void DiggableObjectView::SetStateActive(int stateIndex, bool active) {
    if (!IsValidIndex(stateIndex)) return;
    if (engine::GameObject* model = states[static_cast<std::size_t>(stateIndex)].Get()) model->SetActive(active);
}

void DiggableObjectView::OnStateChange(int32_t /*objId*/, int8_t state) { ChangeObjectState(state); }

}  // namespace tolvan
