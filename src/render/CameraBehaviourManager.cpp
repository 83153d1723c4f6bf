#include "render/CameraBehaviourManager.h"

#include <algorithm>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/events/TolvanEvent.h"
#include "engine/time/Time.h"
#include "render/GroundPlane.h"
#include "render/IOwnFarmerPosition.h"

namespace tolvan {

namespace {
engine::Vector3 OnGround(const engine::Vector3& point) { return engine::Vector3(point.x, 0.0f, point.z); }
}  // namespace

void CameraBehaviourManager::Init(const CameraBundle& bundle_) {
    bundle = bundle_;
    const engine::Vector3 position = transform()->position();
    const std::optional<engine::Vector2> ground =
        GroundPlane::CameraLookAtPointOnGround(GetComponent<engine::Camera>());
    focus = ground ? engine::Vector3(ground->x, 0.0f, ground->y) : OnGround(position);
    offset = position - focus;
}

void CameraBehaviourManager::FocusOnPlayer() {
    const IOwnFarmerPosition* farmer = IOwnFarmerPosition::Reach("CameraBehaviourManager");
    if (const std::optional<engine::Vector3> position = farmer != nullptr ? farmer->Position() : std::nullopt)
        FocusOnPosition(*position);
}

void CameraBehaviourManager::FocusOnPosition(const engine::Vector3& position) {
    approaching = false;
    PlaceAt(OnGround(position));
}

void CameraBehaviourManager::ApproachPosition(const engine::Vector3& target, float zoomLevel_, float moveDuration,
                                              bool /*isInterruptible*/) {
    zoomLevel = std::clamp(zoomLevel_, 0.0f, 1.0f);
    if (moveDuration <= 0.0f) {
        FocusOnPosition(target);
        Game::EventBus().Post<TolvanEvent::AudioListenerNeedsPositionUpdate>();
        return;
    }
    approachFrom = focus;
    approachTo = OnGround(target);
    approachDuration = moveDuration;
    approachElapsed = 0.0f;
    approaching = true;
}

void CameraBehaviourManager::Update() {
    if (!approaching) return;
    approachElapsed += engine::Time::deltaTime();
    const float t = std::min(approachElapsed / approachDuration, 1.0f);
    PlaceAt(approachFrom + (approachTo - approachFrom) * t);
    if (t < 1.0f) return;
    approaching = false;
    Game::EventBus().Post<TolvanEvent::AudioListenerNeedsPositionUpdate>();
}

void CameraBehaviourManager::PlaceAt(const engine::Vector3& newFocus) {
    focus = newFocus;
    transform()->SetPosition(focus + offset);
}

}  // namespace tolvan
