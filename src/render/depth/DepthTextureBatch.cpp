/*
 * Collects the transforms that share one mesh and hands out their matrices for instanced drawing.
 * Adding and removing only mark the batch dirty; the next call of Matrices rebuilds the whole
 * list, so many changes between two draws cost one rebuild. Wrong input is logged rather than
 * refused.
 */
#include "render/depth/DepthTextureBatch.h"

#include <algorithm>
#include <string>

#include "engine/app/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "render/depth/RenderThisToDepthTexture.h"

namespace tolvan {

namespace {

std::string ObjectName(const RendererData& data) {
    const engine::Renderer* renderer = data.Renderer.Get();
    return renderer != nullptr ? renderer->gameObject()->name() : "null";
}

std::string MeshName(const std::shared_ptr<engine::Mesh>& mesh) { return mesh ? mesh->name : "null"; }

}  // namespace

// Both errors are only reported, and the transform is added either way. A missing renderer leaves
// an empty handle, which Matrices skips.
void DepthTextureBatch::AddElement(const RenderThisToDepthTexture& group, const RendererData& data) {
    engine::Renderer* renderer = data.Renderer.Get();
    if (dynamic_cast<engine::MeshRenderer*>(renderer) == nullptr) {
        engine::Debug::LogError("DepthTextureBatch.AddElement: Error! You can't add a Non-MeshRenderer! "
                                "RenderThisToDepthTexture on " +
                                group.gameObject()->name() + " - Renderer Object: " + ObjectName(data));
    } else if (!data.MeshRendererMesh) {
        engine::Debug::LogError("DepthTextureBatch.AddElement: Error! MeshRenderer is null. RenderThisToDepthTexture on " +
                                group.gameObject()->name() + " - Renderer Object: " + ObjectName(data));
    }
    Transforms.emplace_back(renderer != nullptr ? renderer->transform() : nullptr);
    isDirty = true;
}

// A differing mesh is logged but the search still runs. Only the first match is erased, so a
// transform added twice needs two removals.
void DepthTextureBatch::RemoveElement(const RenderThisToDepthTexture& group, const RendererData& data) {
    if (data.MeshRendererMesh != Mesh) {
        engine::Debug::LogError(
            "DepthTextureBatch.RemoveElement: Error! Can't remove element! Meshes differ! RenderThisToDepthTexture on " +
            group.gameObject()->name() + " - Renderer Object: " + ObjectName(data) + " - MyMesh: " + MeshName(Mesh) +
            " Your Mesh: " + MeshName(data.MeshRendererMesh));
    }
    const engine::Renderer* renderer = data.Renderer.Get();
    const engine::Handle<engine::Transform> transform(renderer != nullptr ? renderer->transform() : nullptr);
    if (const auto at = std::find(Transforms.begin(), Transforms.end(), transform); at != Transforms.end()) {
        Transforms.erase(at);
    }
    // Set even when nothing was found, so the next draw rebuilds in that case too.
    isDirty = true;
}

// The returned reference is to the cache itself, whose contents change at the next rebuild. A
// transform that goes away without RemoveElement keeps its matrix here until something else marks
// the batch dirty.
const std::vector<engine::Matrix4x4>& DepthTextureBatch::Matrices() {
    if (!isDirty) return transformMatricesCache;
    transformMatricesCache.clear();
    std::string names;
    for (const auto& handle : Transforms) {
        const engine::Transform* transform = handle.Get();
        // Skipping empty handles can make the list shorter than Transforms, so an index in one is
        // not an index in the other.
        if (transform == nullptr) continue;
        transformMatricesCache.push_back(transform->localToWorldMatrix());
        if (!names.empty()) names += ",";
        names += transform->name();
    }
    // The last time starts at -999, so the first rebuild never warns. Rebuilds at 10 and 12
    // seconds are 2 apart and do; at 10 and 15 they don't, as the limit itself is excluded. After
    // one warning the batch stays silent.
    const float now = engine::Time::realtimeSinceStartup();
    if (!performanceWarningLogged && now - lastTimeMatrixCacheCreated < RebuildWarningSeconds) {
        performanceWarningLogged = true;
        engine::Debug::LogWarning(
            "DepthTextureBatch: Performance warning! Matrix cache invalidated more than once within 5 seconds! "
            "Batch transforms: " +
            names + ". Time:" + std::to_string(now) + " LastTime: " + std::to_string(lastTimeMatrixCacheCreated) +
            " Workaround: Consider marking them as 'moving' to blacklist them for GPU instancing.");
    }
    // Stored after the check, which needs the previous rebuild's time.
    lastTimeMatrixCacheCreated = now;
    isDirty = false;
    return transformMatricesCache;
}

}  // namespace tolvan
