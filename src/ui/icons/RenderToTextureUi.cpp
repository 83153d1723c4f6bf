/*
 * Gives a widget its own texture, has a camera draw a model into it and shows the result in an
 * image. Awake creates the texture and links it to both; SetRenderObject takes a slot on its first
 * call and places model and camera there. The slots come from a counter and a queue shared by all
 * widgets, and OnDestroy gives the widget's slot back.
 */
#include "ui/icons/RenderToTextureUi.h"

#include <nlohmann/json.hpp>

#include "core/util/ExtensionMethods.h"
#include "engine/math/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

namespace {

void ReadDescriptor(engine::RenderTextureDescriptor& descriptor, const nlohmann::json& json,
                    engine::ReadContext& context) {
    if (!json.is_object()) return;
    const auto read = [&](const char* key, int& into) {
        // Absent keys keep the descriptor's current value, so a template needs to name only what
        // it changes.
        if (auto it = json.find(key); it != json.end()) engine::FieldReader<int>::Read(into, *it, context);
    };
    read("width", descriptor.width);
    read("height", descriptor.height);
    read("depth", descriptor.depthBufferBits);
}

}  // namespace

void RenderToTextureUi::RegisterType() {
    static const bool registered = [] {
        RenderToTextureCameraData::RegisterType();
        engine::TypeRegistry::Register<RenderToTextureUi>("Tolvan.RenderToTextureUi")
            .Base<engine::Component>()
            .FieldWith("RenderTextureBase", [](RenderToTextureUi& ui, const nlohmann::json& j,
                                               engine::ReadContext& c) { ReadDescriptor(ui.RenderTextureBase, j, c); })
            .FieldWith("CameraSetup",
                       [](RenderToTextureUi& ui, const nlohmann::json& j, engine::ReadContext& c) {
                           RenderToTextureCameraData::Read(ui.CameraSetup, j, c);
                       })
            .Field("TargetImage", &RenderToTextureUi::TargetImage)
            .Field("renderCamera", &RenderToTextureUi::renderCamera)
            .Field("visibilityListener", &RenderToTextureUi::visibilityListener);
        return true;
    }();
    (void)registered;
}

void RenderToTextureUi::Awake() {
    // One texture is shared by the camera that writes it and the image that shows it. Each of the
    // three links below is optional.
    renderTexture_ = std::make_shared<engine::RenderTexture>(RenderTextureBase);
    if (renderCamera) renderCamera->targetTexture = renderTexture_;
    if (TargetImage) TargetImage->runtimeTexture = renderTexture_;
    if (visibilityListener)
        visibilityListener->AddListener(Delegate<bool>(this, &RenderToTextureUi::OnVisibilityChanged));
}

void RenderToTextureUi::OnDestroy() {
    if (renderTexture_) renderTexture_->Release();
    // SetRenderObject takes model and camera out of their parents, so they have to be destroyed
    // here by hand; they no longer go away with the widget's own tree.
    if (engine::GameObject* model = renderObject_.Get()) engine::Object::Destroy(model);
    if (engine::Camera* camera = renderCamera.Get()) engine::Object::Destroy(camera->gameObject());
    if (VisibilityListener* listener = visibilityListener.Get())
        listener->RemoveListener(Delegate<bool>(this, &RenderToTextureUi::OnVisibilityChanged));
    ReleaseOffset(usedOffset_);
}

void RenderToTextureUi::OnVisibilityChanged(bool visible) {
    // Hidden previews cost no rendering.
    if (engine::Camera* camera = renderCamera.Get()) camera->gameObject()->SetActive(visible);
}

void RenderToTextureUi::SetRenderObject(engine::GameObject* model) {
    LocalTransform none;
    // Zero is the neutral value here, because the overload adds the custom scale to one.
    none.Scale = engine::Vector3(0, 0, 0);
    SetRenderObject(model, none);
}

void RenderToTextureUi::SetRenderObject(engine::GameObject* model, const LocalTransform& customOffsets) {
    // The slot is taken once and kept while models change, so a widget that swaps its model ten
    // times still uses one slot.
    if (!gotOffset_) {
        usedOffset_ = GetFreeOffset();
        gotOffset_ = true;
    }
    // Setting the same model again must not destroy it; it is only placed anew.
    if (engine::GameObject* previous = renderObject_.Get(); previous && previous != model)
        engine::Object::Destroy(previous);
    // A null model is stored too: the preview becomes empty but keeps its slot for the next model.
    renderObject_ = model;
    if (model == nullptr) return;
    // Works on renderObject_, so it has to come after the assignment above.
    ApplyCameraCaptureLayerToRenderObject();

    engine::Transform* placed = model->transform();
    placed->SetParent(nullptr, true);
    placed->SetPosition(CameraSetup.ModelPosition + usedOffset_ + customOffsets.Position);
    // The angles are added axis by axis, not combined as rotations: 90 degrees in the set-up and
    // 45 in the custom offset about the same axis give 135.
    placed->SetRotation(engine::Quaternion::Euler(CameraSetup.ModelRotation + customOffsets.Rotation.eulerAngles()));
    placed->SetLocalScale(engine::Vector3(1, 1, 1) + customOffsets.Scale);

    if (engine::Camera* camera = renderCamera.Get()) {
        engine::Transform* eye = camera->transform();
        eye->SetParent(nullptr, true);
        // The camera gets the same slot offset as the model, so their relative placement is the
        // same in every slot. Custom offsets move the model only.
        eye->SetPosition(CameraSetup.CameraPosition + usedOffset_);
        eye->SetRotation(engine::Quaternion::Euler(CameraSetup.CameraRotation));
    }
}

void RenderToTextureUi::ApplyCameraCaptureLayerToRenderObject() {
    if (engine::GameObject* model = renderObject_.Get())
        ExtensionMethods::SetLayer(model, CameraCaptureCustomizationLayer, true);
}

engine::Vector3 RenderToTextureUi::GetFreeOffset() {
    // Returned slots are used up first, oldest first, before the counter hands out a new one.
    if (!FreePositionQueue.empty()) {
        const engine::Vector3 reused = FreePositionQueue.front();
        FreePositionQueue.pop_front();
        return reused;
    }
    // The counter starts at 1, so the first slot is (100, 0, 0) and the second (200, 0, 0); the
    // origin is never handed out.
    return PositionOffset * static_cast<float>(NextFreePosition++);
}

void RenderToTextureUi::ReleaseOffset(const engine::Vector3& offset) {
    // Makes a second release do nothing. Without it the same slot would be queued twice and two
    // widgets would later stand in one place.
    if (!gotOffset_) return;
    FreePositionQueue.push_back(offset);
    gotOffset_ = false;
}

void RenderToTextureUi::ResetOffsets() {
    // Widgets that still hold a slot are not told, so this belongs at a point where none does;
    // otherwise the counter hands out their places again.
    FreePositionQueue.clear();
    NextFreePosition = 1;
}

}  // namespace tolvan
