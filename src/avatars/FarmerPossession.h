/*
 * Declares the possession service, which adds no fields of its own: who is possessed lives in
 * Game::Me, and each walk lives in the movement component behind the handle. StartMovement
 * therefore comes before the calls that take that handle, while the two Own queries rest on
 * Possess and still answer before it, with a default or no value.
 */
#pragma once

// The own farmer's possession and walks, on the farmer's view and its movement.

#include "world/views/IFarmerPossession.h"

namespace tolvan {

class FarmerPossession : public IFarmerPossession {
public:
    void Possess(FarmerView& farmer) override;
    engine::Handle<FarmerMovementBehaviour> StartMovement(FarmerView& farmer, engine::Camera* camera) override;
    void TapUnreachable(const engine::Handle<FarmerMovementBehaviour>& movement,
                        const engine::Vector3& position) override;
    bool Walk(const engine::Handle<FarmerMovementBehaviour>& movement, const engine::Vector3& destination,
              float requiredInteractionVicinity, engine::Handle<ObjView> destinationView,
              std::function<void()> onDestinationReached, float keepDistance, bool drawPath,
              float equalDistanceThreshold) override;
    std::optional<engine::Vector3> WalkTarget(const engine::Handle<FarmerMovementBehaviour>& movement) const override;
    float OwnWalkSpeed() const override;
    std::optional<float> OwnRadius() const override;
    void StopAndIgnoreMovement(FarmerView& farmer) override;
    void AllowMovement(FarmerView& farmer) override;
};

}  // namespace tolvan
