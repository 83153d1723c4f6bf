/*
 * Wires a panel of controls to the depth texture renderer and two scene objects. Awake fills and
 * binds the controls, looks the objects up and makes sure the view has a texture; Start then
 * copies the renderer's present mode into the drop-down. From there each control's change lands in
 * one of the public methods. The view's texture is shared state: while the window is open the
 * renderer holds it as its DebugRenderTexture, and hiding, closing or destroying the panel takes
 * it away again.
 */
#include "debug/WaterShaderDebugUi.h"

#include <string>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/depth/DepthTextureRenderMode.h"
#include "render/depth/DepthTextureRenderer.h"

namespace tolvan {

namespace {

// Counts the modes from 0 to 3. It bounds both the drop-down's list and the check in
// ToggleGpuInstancing, so a mode added to the enum is neither offered nor accepted until this
// number grows.
constexpr int kRenderModes = 4;

// The view's texture when the template gives none: a template cannot hold a run-time
// texture, and the window would otherwise have nothing to show.
constexpr int kViewWidth = 256;
constexpr int kViewHeight = 144;

// A control's changes call `method` of the panel for as long as the panel exists.
template <class Value>
void Bind(engine::UiEvent<Value>& changed, engine::Handle<WaterShaderDebugUi> panel,
          void (WaterShaderDebugUi::*method)(Value)) {
    // The listener keeps a handle, not a bare pointer: once the panel is gone Get gives null and
    // the change is dropped.
    changed.AddListener([panel, method](Value value) {
        if (WaterShaderDebugUi* alive = panel.Get()) (alive->*method)(value);
    });
}

}  // namespace

void WaterShaderDebugUi::RegisterType() {
    // Only the seven handles to the panel's own controls are registered. The handles to the
    // renderer and the water plane are left out because Awake finds those objects by name.
    engine::TypeRegistry::Register<WaterShaderDebugUi>("Tolvan.WaterShaderDebugUi")
        .Base<engine::Component>()
        .Field("DepthTextureOptimization", &WaterShaderDebugUi::DepthTextureOptimization)
        .Field("RenderDepthTex", &WaterShaderDebugUi::RenderDepthTex)
        .Field("ShowWaterPlane", &WaterShaderDebugUi::ShowWaterPlane)
        .Field("DepthTextureDebugWindowCheckBox", &WaterShaderDebugUi::DepthTextureDebugWindowCheckBox)
        .Field("CloseButton", &WaterShaderDebugUi::CloseButton)
        .Field("DepthTextureView", &WaterShaderDebugUi::DepthTextureView)
        .Field("DepthTextureDebugWindow", &WaterShaderDebugUi::DepthTextureDebugWindow);
}

void WaterShaderDebugUi::Awake() {
    const engine::Handle<WaterShaderDebugUi> self(this);
    if (engine::Button* close = CloseButton.Get()) {
        close->onClick.AddListener([self] {
            if (WaterShaderDebugUi* panel = self.Get()) panel->Close();
        });
    }
    // The options are rebuilt before the drop-down's listener is bound below, so filling the list
    // cannot change the renderer's mode.
    if (engine::Dropdown* modes = DepthTextureOptimization.Get()) {
        std::vector<std::string> names;
        for (int mode = 0; mode < kRenderModes; ++mode)
            names.emplace_back(DepthTextureRenderModeName(static_cast<DepthTextureRenderMode>(mode)));
        modes->ClearOptions();
        modes->AddOptions(names);
    }
    // Without such an object both handles stay empty, and the methods that use them do nothing.
    if (engine::GameObject* controller = engine::GameObject::Find(ControllerObjectName)) {
        depthTextureRendererGo = controller;
        depthTextureRenderer = controller->GetComponent<DepthTextureRenderer>();
    }
    waterPlane = engine::GameObject::Find(WaterPlaneObjectName);
    if (engine::Dropdown* modes = DepthTextureOptimization.Get())
        Bind(modes->onValueChanged, self, &WaterShaderDebugUi::ToggleGpuInstancing);
    if (engine::Toggle* toggle = RenderDepthTex.Get())
        Bind(toggle->onValueChanged, self, &WaterShaderDebugUi::ToggleRenderDepthTex);
    if (engine::Toggle* toggle = ShowWaterPlane.Get())
        Bind(toggle->onValueChanged, self, &WaterShaderDebugUi::ToggleShowWaterPlane);
    // A texture the view already has is kept. Shared ownership lets the renderer hold the same
    // texture while it draws into it.
    if (engine::RawImage* view = DepthTextureView.Get(); view != nullptr && !view->runtimeTexture)
        view->runtimeTexture = std::make_shared<engine::RenderTexture>(kViewWidth, kViewHeight);
    if (engine::Toggle* checkBox = DepthTextureDebugWindowCheckBox.Get()) {
        // The box is cleared silently and before it is bound; together with the hiding call below,
        // box and window start out agreeing.
        checkBox->SetIsOnWithoutNotify(false);
        Bind(checkBox->onValueChanged, self, &WaterShaderDebugUi::ShowDepthTextureDebugWindow);
    }
    ShowDepthTextureDebugWindow(false);
}

void WaterShaderDebugUi::Start() {
    const DepthTextureRenderer* current = DepthTextureRenderer::CurrentInstance();
    // The value is set without notice, so showing the present mode does not write it back to the
    // renderer.
    if (engine::Dropdown* modes = DepthTextureOptimization.Get(); modes != nullptr && current != nullptr)
        modes->SetValueWithoutNotify(static_cast<int>(current->RenderModeInPlayMode));
}

void WaterShaderDebugUi::OnDestroy() { StopDebugCopy(); }

void WaterShaderDebugUi::ToggleRenderDepthTex(bool toggle) {
    if (engine::GameObject* controller = depthTextureRendererGo.Get()) controller->SetActive(toggle);
}

void WaterShaderDebugUi::ToggleShowWaterPlane(bool toggle) {
    if (engine::GameObject* plane = waterPlane.Get()) plane->SetActive(toggle);
}

// The option's index is the mode's number, since Awake adds the names in that order: index 2
// selects the mode numbered 2. Values such as -1 or 4 are ignored.
void WaterShaderDebugUi::ToggleGpuInstancing(int value) {
    if (value < 0 || value >= kRenderModes) return;
    // The renderer takes the mode at its next render, and falls back from instancing itself
    // where the device has none.
    if (DepthTextureRenderer* renderer = depthTextureRenderer.Get())
        renderer->RenderModeInPlayMode = static_cast<DepthTextureRenderMode>(value);
}

void WaterShaderDebugUi::ShowDepthTextureDebugWindow(bool show) {
    if (engine::GameObject* window = DepthTextureDebugWindow.Get()) window->SetActive(show);
    DepthTextureRenderer* current = DepthTextureRenderer::CurrentInstance();
    if (current == nullptr) return;
    // A view without a render texture gives null here too, so the window may be open with no copy
    // running. With no current renderer, only the window itself changes.
    current->DebugRenderTexture = show ? ViewTexture() : nullptr;
}

void WaterShaderDebugUi::Close() {
    // The copy stops before the panel goes, so the renderer never writes into a texture
    // nobody shows.
    if (DepthTextureRenderer* current = DepthTextureRenderer::CurrentInstance()) current->DebugRenderTexture = nullptr;
    engine::Object::Destroy(gameObject());
}

// Compares the texture itself, so a debug texture that someone else gave the renderer is left in
// place. Close, by contrast, clears whatever is set.
void WaterShaderDebugUi::StopDebugCopy() {
    DepthTextureRenderer* current = DepthTextureRenderer::CurrentInstance();
    const std::shared_ptr<engine::RenderTexture> shown = ViewTexture();
    if (current != nullptr && shown && current->DebugRenderTexture == shown) current->DebugRenderTexture = nullptr;
}

// Null when there is no view, when it has no texture, or when its texture is of another kind than
// a render texture.
std::shared_ptr<engine::RenderTexture> WaterShaderDebugUi::ViewTexture() const {
    const engine::RawImage* view = DepthTextureView.Get();
    return view != nullptr ? std::dynamic_pointer_cast<engine::RenderTexture>(view->runtimeTexture) : nullptr;
}

}  // namespace tolvan
