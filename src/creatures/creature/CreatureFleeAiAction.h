#pragma once

// Runs from the nearest farmer: straight away, or past one of its sides when the mesh edge
// is too close behind; a run past a side is not re-aimed until it has arrived.

#include <optional>

#include "creatures/creature/CreatureChaseAiAction.h"

namespace tolvan {

class CreatureFleeAiAction : public CreatureChaseAiAction {
public:
    static constexpr const char* triggerRoamHash = "TriggerFlee";
    explicit CreatureFleeAiAction(CreatureBehaviour& creature);

    void RunAction() override;
    void Tick() override;
    bool IsDone() const override;

private:
    bool IsSafe() const;
    std::optional<engine::Vector3> TryFleeDirection(const engine::Vector3& from,
                                                    const engine::Vector3& direction) const;

    WillFleeOptionsData fleeOptionsData;
    bool hasStartedFleeing = false;
    bool hasStartedRunAnim = false;
    bool dontUpdateUntilDestinationReached = false;
};

}  // namespace tolvan
