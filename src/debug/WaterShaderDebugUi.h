#pragma once

// A developer's panel for the water shader's depth-and-normals texture: it picks the
// renderer's drawing strategy, switches the renderer's object and the water plane on and off,
// and shows the texture itself in a small window. It finds the scene's "WaterShaderController"
// and "WaterPlane" once, when it is made, so objects it switched off stay within its reach.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace tolvan {

class DepthTextureRenderer;

class WaterShaderDebugUi : public engine::Component {
public:
    static void RegisterType();

    static constexpr const char* ControllerObjectName = "WaterShaderController";
    static constexpr const char* WaterPlaneObjectName = "WaterPlane";

    engine::Handle<engine::Dropdown> DepthTextureOptimization;
    engine::Handle<engine::Toggle> RenderDepthTex;
    engine::Handle<engine::Toggle> ShowWaterPlane;
    engine::Handle<engine::Toggle> DepthTextureDebugWindowCheckBox;
    engine::Handle<engine::Button> CloseButton;
    engine::Handle<engine::RawImage> DepthTextureView;
    engine::Handle<engine::GameObject> DepthTextureDebugWindow;

    engine::Handle<engine::GameObject> depthTextureRendererGo;
    engine::Handle<DepthTextureRenderer> depthTextureRenderer;
    engine::Handle<engine::GameObject> waterPlane;

    void ToggleRenderDepthTex(bool toggle);
    void ToggleShowWaterPlane(bool toggle);
    // Sets the render mode chosen in the drop-down, whatever the name says.
    void ToggleGpuInstancing(int value);
    void ShowDepthTextureDebugWindow(bool show);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Close();
    // Stops the current renderer's copy into the view's texture, if it is the view's.
    void StopDebugCopy();
    std::shared_ptr<engine::RenderTexture> ViewTexture() const;
};

}  // namespace tolvan
