/*
 * Turns one wearable part into a texture: the part is instantiated, a snapshot rig is chosen and
 * instantiated for it, the part is hung into the rig and coloured, and the rig's camera renders it
 * once. Both temporary objects are gone when Render returns, whether it succeeds or not. What
 * stays is the texture, which is also kept in a list until Release or the destructor gives it
 * back.
 */
#include "avatars/CustomizationPartRenderer.h"

#include <array>

#include "avatars/PartConfig.h"
#include "avatars/SkinPartInfo.h"
#include "avatars/SkinSwapper.h"
#include "avatars/records/SkinColorInfo.h"
#include "engine/app/Log.h"
#include "engine/camera/Camera.h"
#include "engine/math/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "ui/kernel/SnapshotSetup.h"
#include "ui/kernel/UiUtils.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/SnapshotGlobalConfig.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

// Checks for the front end before asking for its instance, so a renderer built without one simply
// gets no rig configuration.
std::shared_ptr<const SnapshotGlobalConfig> VisualDBRigs() {
    if (!FrontEnd::IsInstantiated()) return nullptr;
    return FrontEnd::Instance()->VisualDB().CustomizationSnapshotConfig();
}

void SetLayerOfActive(engine::GameObject& object, int layer) {
    // An inactive object ends the descent, so its whole subtree keeps the layers it had.
    if (!object.activeSelf()) return;
    object.SetLayer(layer);
    engine::Transform* t = object.transform();
    for (int i = 0; i < t->childCount(); ++i) SetLayerOfActive(*t->GetChild(i)->gameObject(), layer);
}

// What the part brings, as a fresh object; none (logged) when it brings nothing.
engine::GameObject* PartObject(const PartConfig& config) {
    // An anchored part is shown by its anchor prefab, and its skin is not consulted even when that
    // prefab is empty.
    const engine::Template& source = config.needAnchor ? config.anchorPrefab : config.skin;
    if (source.empty()) {
        engine::Debug::LogError("PartConfig " + config.prefabName + " with desc id " + std::to_string(config.descId) +
                                " does not have a valid skin assigned!");
        return nullptr;
    }
    return source.Instantiate(UiUtils::PrivateRenderPosition, engine::Quaternion::identity);
}

}  // namespace

CustomizationPartRenderer::CustomizationPartRenderer(int renderLayer, std::shared_ptr<const SkinColorInfo> colorTable,
                                                     std::shared_ptr<const SnapshotGlobalConfig> snapshotConfig)
    : layer(renderLayer), colors(std::move(colorTable)), rigs(std::move(snapshotConfig)) {
    // Either lookup may still yield null. Render then leaves the part uncoloured, or depends on
    // the rig named by the part itself.
    if (!colors) colors = SkinSwapper::VisualDBColorTable();
    if (!rigs) rigs = VisualDBRigs();
}

CustomizationPartRenderer::~CustomizationPartRenderer() { Release(); }

const engine::Template* CustomizationPartRenderer::GetSnapshotSetup(const PartConfig& config,
                                                                    const engine::GameObject* partObject,
                                                                    const SnapshotGlobalConfig* snapshotConfig) {
    // Climbs from the part towards the root, and the nearest non-empty snapshot wins. An info
    // component with an empty snapshot doesn't stop the climb.
    for (const engine::Transform* t = partObject ? partObject->transform() : nullptr; t != nullptr; t = t->parent()) {
        const auto* info = t->gameObject()->GetComponent<SkinPartInfo>();
        // The pointer refers into the component, so it is valid only as long as the part object
        // lives. The pointers returned further down depend on the configuration in the same way.
        if (info != nullptr && !info->snapshot.empty()) return &info->snapshot.Template;
    }
    if (snapshotConfig == nullptr) return nullptr;
    const ComponentTemplate* byCategory = snapshotConfig->FindSetup(config.GetCategoryKey(), config.needAnchor);
    if (byCategory != nullptr && !byCategory->empty()) return &byCategory->Template;
    const ComponentTemplate& fallback = snapshotConfig->DefaultCustomizationSnapshotSetup;
    return fallback.empty() ? nullptr : &fallback.Template;
}

const engine::Template* CustomizationPartRenderer::GetSnapshotSetup(const PartConfig& config,
                                                                    const engine::GameObject* partObject) {
    // Holds the configuration only during the call; the result relies on the visual database
    // keeping it alive.
    const auto rigs = VisualDBRigs();
    return GetSnapshotSetup(config, partObject, rigs.get());
}

std::shared_ptr<engine::RenderTexture> CustomizationPartRenderer::Render(const PartConfig& partConfig,
                                                                         int32_t skinColor, int32_t hairColor,
                                                                         int pxWidth, int pxHeight) {
    engine::GameObject* object = PartObject(partConfig);
    if (object == nullptr) return nullptr;
    // Must come before any destruction of the part, since the template may live inside one of its
    // components.
    const engine::Template* rigTemplate = GetSnapshotSetup(partConfig, object, rigs.get());
    engine::GameObject* rig = rigTemplate ? rigTemplate->Instantiate(UiUtils::PrivateRenderPosition,
                                                                     engine::Quaternion::identity)
                                          : nullptr;
    SnapshotSetup* setup = rig ? rig->GetComponent<SnapshotSetup>() : nullptr;
    engine::Camera* camera = setup ? setup->SnapshotCamera.Get() : nullptr;
    engine::Transform* objectRoot = setup ? setup->SnapshotObjectRoot.Get() : nullptr;
    // One test covers every way to fail: no template, no SnapshotSetup on the rig, or a setup
    // lacking its camera or root.
    if (camera == nullptr || objectRoot == nullptr) {
        engine::Debug::LogError("CustomizationPartRenderer: no snapshot rig with a camera and an object root for " +
                                partConfig.prefabName);
        // The two objects are not yet parented to each other, so each has to be destroyed
        // separately.
        engine::Object::DestroyImmediate(object);
        if (rig) engine::Object::DestroyImmediate(rig);
        return nullptr;
    }
    rig->SetActive(true);
    object->transform()->SetParent(objectRoot, false);
    // Clears the private render position given at instantiation, so the part sits exactly at the
    // rig's object root.
    object->transform()->SetLocalPosition({0, 0, 0});
    object->transform()->SetLocalRotation(engine::Quaternion::identity);
    object->transform()->SetLocalScale({1, 1, 1});
    if (colors) {
        // The order matters: index 0 is the skin colour and index 1 the hair colour.
        const std::array<int, 2> indices{skinColor, hairColor};
        colors->ApplyMaterialColor(*object, indices);
    }
    SetLayerOfActive(*object, layer);
    // The mask has one bit per layer, so layer 8 gives 256 and the camera draws that layer alone.
    // The layer must therefore be a valid bit position of an int.
    camera->cullingMask = 1 << layer;

    auto texture = std::make_shared<engine::RenderTexture>(pxWidth, pxHeight, 24);
    camera->targetTexture = texture;
    camera->Render();
    // Detaches the texture before the rig goes, so the camera no longer refers to it.
    camera->targetTexture = nullptr;
    // Takes the part along, because it is now a child of the rig. Destroying at once keeps it out
    // of the next picture, which is set up at the same position.
    engine::Object::DestroyImmediate(rig);
    textures.push_back(texture);
    return texture;
}

void CustomizationPartRenderer::Release() {
    // Frees the graphics memory explicitly, as callers may still share the pointers and clearing
    // the list alone would not free it. A second call finds the list empty and does nothing.
    for (const auto& texture : textures)
        if (texture) texture->Release();
    textures.clear();
}

}  // namespace tolvan
