#pragma once

// The head-up display a scene shows: created when the scene spawns, completed once its sync
// has arrived, its corner menus sorted a frame after the spawn. The client implements it on
// the head-up display's scene elements (client/SceneHudWindows) and installs it at start-up
// (client/InstallPorts).

#include "core/Port.h"

namespace tolvan {

class SceneView;

class ISceneHud : public Port<ISceneHud> {
public:
    static constexpr const char* PortName = "ISceneHud";

    virtual ~ISceneHud() = default;

    // The elements the scene's kind shows.
    virtual void Create(const SceneView& scene) = 0;
    // The elements that depend on the synced player state.
    virtual void CreateAfterSync(const SceneView& scene) = 0;
    // Sorts the corner menus that exist.
    virtual void SortMenus() = 0;
};

}  // namespace tolvan
