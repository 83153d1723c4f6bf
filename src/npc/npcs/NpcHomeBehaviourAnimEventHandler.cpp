/*
 * Forwards each animation event to the home controller set through Init, folding every show and
 * hide pair into one toggle call with a flag. Without a controller, before Init or after Init with
 * null, an event is dropped, so clips can play on an NPC with no home logic.
 */
#include "npc/npcs/NpcHomeBehaviourAnimEventHandler.h"

#include "npc/npcs/NpcHomeBehaviour.h"

namespace tolvan {

void NpcHomeBehaviourAnimEventHandler::ShowEquippedNpcItem(int index) {
    if (npcHomeBehaviour != nullptr) npcHomeBehaviour->ToggleEquippedNpcItem(index, true);
}

void NpcHomeBehaviourAnimEventHandler::HideEquippedNpcItem(int index) {
    if (npcHomeBehaviour != nullptr) npcHomeBehaviour->ToggleEquippedNpcItem(index, false);
}

void NpcHomeBehaviourAnimEventHandler::ShowBuildingItem(int index) {
    if (npcHomeBehaviour != nullptr) npcHomeBehaviour->ToggleBuildingItem(index, true);
}

void NpcHomeBehaviourAnimEventHandler::HideBuildingItem(int index) {
    if (npcHomeBehaviour != nullptr) npcHomeBehaviour->ToggleBuildingItem(index, false);
}

void NpcHomeBehaviourAnimEventHandler::TriggerBuildingEventClip(int index) {
    if (npcHomeBehaviour != nullptr) npcHomeBehaviour->TriggerBuildingEventClip(index);
}

}  // namespace tolvan
