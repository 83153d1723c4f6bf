#pragma once

// What the camera rig needs of the level above it: the camera parameters of the scene shown
// and of the adventure screen, the head-up display it hides for a close-up, and what kind of
// object view an obstacle carries. The scene, the windows and the views sit above the
// camera, so it asks through this port: the client implements it (client/ports/
// CameraRigContext) and installs it at start-up (client/InstallPorts).

#include <memory>
#include <typeindex>
#include <vector>

#include "core/Port.h"

namespace tolvan {

namespace engine {
class Component;
class GameObject;
}  // namespace engine

struct CameraParameters;

class ICameraRigContext : public Port<ICameraRigContext> {
public:
    static constexpr const char* PortName = "ICameraRigContext";

    // The object view on an obstacle or below it, as far as the close-up cares.
    enum class ObstacleView { None, Character, Building, Other };

    virtual ~ICameraRigContext() = default;

    // The current scene's screen set-up asset; none without a scene or an asset.
    virtual std::shared_ptr<const CameraParameters> SceneCameraParameters() const = 0;
    // The adventure screen's asset, whose zoom speed every pinch uses; none without one.
    virtual std::shared_ptr<const CameraParameters> AdventureCameraParameters() const = 0;
    virtual void ToggleHud(bool enable, const std::vector<std::type_index>& uiExcludes,
                           engine::Component* bubbleUiToExclude) = 0;
    virtual ObstacleView ViewOn(engine::GameObject& object) const = 0;
    // The own farmer walks or runs.
    virtual bool IsOwnFarmerMoving() const = 0;
};

}  // namespace tolvan
