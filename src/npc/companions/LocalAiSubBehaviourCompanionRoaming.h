#pragma once

// A companion's roaming: now and then a short walk to a random point near it, never for the
// companion that walks with the player's own farmer.

#include <cstdint>
#include <string_view>

#include "creatures/LocalAiBehaviour.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class CompanionView;

enum class CompanionRoamingState : int32_t { DONE = 0, ROAMING = 1 };
std::string_view LocalAiStateName(CompanionRoamingState state);

class LocalAiSubBehaviourCompanionRoaming : public LocalAiSubBehaviour<CompanionRoamingState> {
public:
    static constexpr float MinRoamingDistance = 2.0f;
    static constexpr float MaxRoamingDistance = 5.0f;

    void Awake() override;
    void InitCompanion(CompanionView* view) { companion = view; }
    bool Init() override;

    CompanionRoamingState GetDefaultState() const override { return CompanionRoamingState::DONE; }
    bool IsAtDefaultState() const override { return state == CompanionRoamingState::DONE; }
    bool IsDone() const override { return state == CompanionRoamingState::DONE; }
    void DoAction() override;

    // Real-time seconds since start-up.
    float earliestNextRoamingTime = 0.0f;
    engine::Handle<CompanionView> companion;
};

}  // namespace tolvan
