#pragma once

// The local AI of a companion on a farm: it walks the paths its view hands it (walking near,
// running far) and roams while it has nothing to follow.

#include <cstdint>
#include <memory>
#include <string_view>

#include "creatures/LocalAiBehaviour.h"
#include "engine/scene/Handle.h"
#include "npc/companions/LocalAiSubBehaviourCompanionRoaming.h"

namespace tolvan {

class ActorView;
class ClientPathfinding;
class CompanionView;

enum class CompanionState : int32_t { IDLE = 0, WALKING = 1, RUNNING = 2, ROAMING = 3 };
std::string_view LocalAiStateName(CompanionState state);

class LocalCompanionAiBehaviour : public LocalAiBehaviour<CompanionState> {
public:
    using CompanionState = ::tolvan::CompanionState;

    void InitActor(ActorView* actor);
    // The view's path replaces a walk under way; a roaming step is not cancelled.
    void SetPendingPath(std::shared_ptr<ClientPathfinding> path);
    ::tolvan::CompanionView* CompanionView() const;

    CompanionState GetDefaultState() const override { return CompanionState::IDLE; }
    bool IsAtDefaultState() const override { return state == CompanionState::IDLE; }
    void DoAction() override;

    bool HasPendingPath() const { return pendingPath != nullptr; }
    LocalAiSubBehaviourCompanionRoaming* Roaming() const { return subBehaviourCompanionRoaming.Get(); }

    engine::Handle<ActorView> Actor;

private:
    std::shared_ptr<ClientPathfinding> pendingPath;
    engine::Handle<LocalAiSubBehaviourCompanionRoaming> subBehaviourCompanionRoaming;
};

}  // namespace tolvan
