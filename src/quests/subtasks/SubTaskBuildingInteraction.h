#pragma once

#include "engine/scene/Handle.h"
#include "quests/conditions/BuildingConditions.h"
#include "quests/subtasks/SubTask.h"

namespace tolvan {

class ObjView;

// Interactions with buildings of one kind, which only the client sees: each one the player
// makes is reported to the server, which counts it. Listens from its making until the next
// scene change, or until its quest record is dropped, whichever comes first.
class SubTaskBuildingInteraction final : public SubTaskCounterTarget<ConditionBuildingInteraction> {
public:
    SubTaskBuildingInteraction(std::shared_ptr<const ConditionBuildingInteraction> condition, int32_t questDescId);
    ~SubTaskBuildingInteraction() override;
    SubTaskBuildingInteraction(const SubTaskBuildingInteraction&) = delete;
    SubTaskBuildingInteraction& operator=(const SubTaskBuildingInteraction&) = delete;

    const int32_t questDescId;

private:
    void HandleInteractWithBuilding(engine::Handle<ObjView> building);
    void HandleSceneChange();
    void StopListening();

    bool listening = true;
};

}  // namespace tolvan
