/*
 * Keeps the worked-on object as a weak component handle, casting across from the harvestable
 * interface when it is set and back when a tool event asks for it.
 */
#include "npc/npcs/NpcToolEffectHandler.h"

#include "production/IHarvestable.h"

namespace tolvan {

void NpcToolEffectHandler::SetInteractedObject(IHarvestable* harvestable) {
    currentInteractedObject = engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(harvestable));
}

IHarvestable* NpcToolEffectHandler::CurrentInteractedObject() const {
    return dynamic_cast<IHarvestable*>(currentInteractedObject.Get());
}

void NpcToolEffectHandler::ToolTriggerSound() {
    if (IHarvestable* harvestable = CurrentInteractedObject()) harvestable->PlayToolSoundEffect();
}

}  // namespace tolvan
