#pragma once

// A scene's head-up display, on the window manager's holders.

#include "world/views/ISceneHud.h"

namespace tolvan {

class SceneHudWindows final : public ISceneHud {
public:
    void Create(const SceneView& scene) override;
    void CreateAfterSync(const SceneView& scene) override;
    void SortMenus() override;
};

}  // namespace tolvan
