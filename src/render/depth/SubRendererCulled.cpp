/*
 * Keeps one set of culling data per camera and draws the renderers that the current camera's
 * culling group reports visible. A camera's set is made from the shared groups on its first draw,
 * and later additions and removals are passed on to each set made so far. Disposing keeps the
 * entries in the registry, while disabling also clears them, so the next draw starts with a new
 * set.
 */
#include "render/depth/SubRendererCulled.h"

#include <string>

#include "engine/app/Log.h"
#include "engine/camera/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

CullingGroupData& SubRendererCulled::DataOf(engine::Camera& camera) {
    const engine::Handle<engine::Camera> key(&camera);
    for (auto& [handle, data] : cameras) {
        if (handle == key) return *data;
    }
    // The data sits behind a unique_ptr, so a returned reference stays valid when the registry
    // grows. Passing the groups in here covers those added before this camera had an entry for
    // AddElements to reach.
    return *cameras.emplace_back(key, std::make_unique<CullingGroupData>(camera, groups)).second;
}

void SubRendererCulled::AddElements(RenderThisToDepthTexture& group) {
    for (auto& [camera, data] : cameras) data->AddElements(group);
}

void SubRendererCulled::RemoveElements(RenderThisToDepthTexture& group) {
    for (auto& [camera, data] : cameras) data->RemoveElements(group);
}

void SubRendererCulled::OnRendererDisabled() {
    // Disposal walks the registry, so it has to come before the clear.
    FreeUnmanagedResources();
    cameras.clear();
}

void SubRendererCulled::FreeUnmanagedResources() {
    for (auto& [camera, data] : cameras) data->Dispose();
}

void SubRendererCulled::Draw(engine::CommandBuffer& commandBuffer, engine::Camera& camera,
                             const std::shared_ptr<engine::Material>& depthNormalMaterial) {
    CullingGroupData& data = DataOf(camera);
    const engine::CullingGroup* culling = data.CullingGroup();
    if (culling == nullptr) return;
    data.UpdateMovingSpheres();
    // The slot indexes both the records and the culling group's results, so empty slots are
    // skipped, not closed up. The bound is inclusive: a last index of 4 checks five slots.
    for (int32_t slot = 0; slot <= data.LastNonNullIndexInArray(); ++slot) {
        const auto& renderer = data.RendererDatas()[static_cast<std::size_t>(slot)];
        if (renderer && culling->IsVisible(slot)) DrawAllSubmeshes(commandBuffer, *renderer, depthNormalMaterial);
    }
}

void SubRendererCulled::PrintCullingGroupRegistryDebugLog() const {
    if (cameras.empty()) {
        engine::Debug::Log("Registry is empty");
        return;
    }
    for (const auto& [handle, data] : cameras) {
        const engine::Camera* camera = handle.Get();
        engine::Debug::Log("Print CullingGroups for Camera " + (camera != nullptr ? camera->name() : std::string("null")));
        const std::size_t spheres = data->BoundingSpheres().size();
        const std::size_t renderers = data->RendererDatas().size();
        engine::Debug::Log("BoundingSpheres length:" + std::to_string(spheres) + " RendererData length: " +
                           std::to_string(renderers));
        engine::Debug::Log(std::string("Same length? ") +
                           (spheres == renderers ? "<color=green>Yes!</color>" : "<color=red>No!</color>"));
        // The size counts empty slots in between too: a last index of 6 prints 7.
        engine::Debug::Log("(Size): " + std::to_string(data->LastNonNullIndexInArray() + 1));
        std::string lines = "Culling Group data: ";
        const engine::CullingGroup* culling = data->CullingGroup();
        for (int32_t slot = 0; slot <= data->LastNonNullIndexInArray(); ++slot) {
            const auto& entry = data->RendererDatas()[static_cast<std::size_t>(slot)];
            // An empty slot and a record whose renderer is gone both print as null.
            const engine::Renderer* renderer = entry ? entry->Renderer.Get() : nullptr;
            lines += "\n" + std::to_string(slot) + ": Visible: " +
                     ((culling != nullptr && culling->IsVisible(slot)) ? "True" : "False") +
                     " name: " + (renderer != nullptr ? renderer->gameObject()->name() : "null");
        }
        engine::Debug::Log(lines);
    }
}

}  // namespace tolvan
