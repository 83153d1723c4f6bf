#pragma once

// Receives the animation events of an NPC's work clips (on the object of its animator) and
// hands them to the NPC's home controller.

#include "engine/scene/Component.h"

namespace tolvan {

class NpcHomeBehaviour;

class NpcHomeBehaviourAnimEventHandler : public engine::Component {
public:
    void Init(NpcHomeBehaviour* behaviour) { npcHomeBehaviour = behaviour; }

    void ShowEquippedNpcItem(int index);
    void HideEquippedNpcItem(int index);
    void ShowBuildingItem(int index);
    void HideBuildingItem(int index);
    void TriggerBuildingEventClip(int index);

private:
    NpcHomeBehaviour* npcHomeBehaviour = nullptr;
};

}  // namespace tolvan
