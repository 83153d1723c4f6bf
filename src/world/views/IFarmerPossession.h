#pragma once

// The own farmer as the level controller takes possession of it and walks it, and as a room
// change puts it down. The farmer and its movement live in the avatars, above the scene's
// controllers, so these reach them through this port: the avatars implement it
// (avatars/FarmerPossession) and the client installs it (client/InstallPorts).

#include <functional>
#include <optional>

#include "core/Port.h"
#include "engine/math/Math.h"
#include "engine/scene/Handle.h"

namespace tolvan {

namespace engine {
class Camera;
}

class FarmerMovementBehaviour;
class FarmerView;
class ObjView;

class IFarmerPossession : public Port<IFarmerPossession> {
public:
    static constexpr const char* PortName = "IFarmerPossession";

    virtual ~IFarmerPossession() = default;

    // The farmer becomes the own one (Game::Me, Game::IsMeSet) and takes possession; the one
    // possessed before lets go first.
    virtual void Possess(FarmerView& farmer) = 0;
    // The farmer's movement, started under the camera the player sees it through.
    virtual engine::Handle<FarmerMovementBehaviour> StartMovement(FarmerView& farmer, engine::Camera* camera) = 0;
    // A tap on nothing the farmer can reach.
    virtual void TapUnreachable(const engine::Handle<FarmerMovementBehaviour>& movement,
                                const engine::Vector3& position) = 0;
    // FarmerMovementBehaviour::MoveFarmerTo; false without the movement.
    virtual bool Walk(const engine::Handle<FarmerMovementBehaviour>& movement, const engine::Vector3& destination,
                      float requiredInteractionVicinity, engine::Handle<ObjView> destinationView,
                      std::function<void()> onDestinationReached, float keepDistance, bool drawPath,
                      float equalDistanceThreshold) = 0;
    // Where the walk under way ends; none without one.
    virtual std::optional<engine::Vector3> WalkTarget(const engine::Handle<FarmerMovementBehaviour>& movement) const = 0;
    // The own farmer's walk speed (FarmerView::DefaultWalkSpeed without an own farmer).
    virtual float OwnWalkSpeed() const = 0;
    // The own farmer's record radius; none without an own farmer (0 without its record).
    virtual std::optional<float> OwnRadius() const = 0;
    // While the farmer is put down it refuses moves, and its walk under way ends.
    virtual void StopAndIgnoreMovement(FarmerView& farmer) = 0;
    virtual void AllowMovement(FarmerView& farmer) = 0;
};

}  // namespace tolvan
