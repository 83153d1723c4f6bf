#pragma once

// Receives the animation events of an NPC's tool clips (on the object of its animator): the
// sound of a blow comes from the object the NPC is working on, as a farmer's does. The
// object is held weakly; a tree felled meanwhile simply makes no sound.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class IHarvestable;

class NpcToolEffectHandler : public engine::Component {
public:
    // None for a clip that works on nothing; an object that is no scene component is none too.
    void SetInteractedObject(IHarvestable* harvestable);
    IHarvestable* CurrentInteractedObject() const;

    void ToolTriggerSound();
    void ToolHit() {}

private:
    engine::Handle<engine::Component> currentInteractedObject;
};

}  // namespace tolvan
