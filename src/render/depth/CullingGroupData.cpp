/*
 * Keeps two parallel arrays, renderer data and bounding spheres, in which one slot number means
 * the same renderer. Groups are appended after the last used slot, and a removal fills its hole
 * with the last entry. The map of moving renderers stores slot numbers, so it has to follow each
 * such swap. Disposing drops the culling group, after which removals only log a warning.
 */
#include "render/depth/CullingGroupData.h"

#include <algorithm>
#include <string>

#include "engine/app/Log.h"
#include "engine/camera/Camera.h"
#include "engine/render/Renderer.h"
#include "render/depth/RenderThisToDepthTexture.h"

namespace tolvan {

namespace {

// The radius is the largest half extent: extents of 1, 2 and 3 give 3. A renderer that is gone
// gets a default sphere, so its slot is still filled.
engine::BoundingSphere SphereOf(const RendererData& data) {
    const engine::Renderer* renderer = data.Renderer.Get();
    if (renderer == nullptr) return {};
    const engine::Bounds bounds = renderer->bounds();
    const engine::Vector3& half = bounds.extents;
    return {bounds.center, std::max({half.x, half.y, half.z})};
}

}  // namespace

// Counts first so that the initial groups fit without growing: groups of 30 and 20 renderers give
// 250 slots. The count passed on starts at 0 and rises as AddElements fills the slots.
CullingGroupData::CullingGroupData(engine::Camera& camera, const DepthTextureGroups& groups) {
    std::size_t count = 0;
    for (const auto& handle : groups) {
        if (const RenderThisToDepthTexture* group = handle.Get()) count += group->RendererDatas.size();
    }
    rendererDatas.resize(count + BufferSize);
    boundingSpheres.resize(count + BufferSize);
    cullingGroup = std::make_unique<engine::CullingGroup>();
    cullingGroup->SetBoundingSpheres(boundingSpheres);
    cullingGroup->SetBoundingSphereCount(0);
    cullingGroup->SetTargetCamera(&camera);
    for (const auto& handle : groups) {
        if (const RenderThisToDepthTexture* group = handle.Get()) AddElements(*group);
    }
}

CullingGroupData::~CullingGroupData() { Dispose(); }

void CullingGroupData::Grow() {
    const std::size_t length = boundingSpheres.size() + BufferSize;
    engine::Debug::LogWarning("Performance warning: CullingGroupData arrays resized to " + std::to_string(length) +
                              ". This shouldn't happen too often.");
    rendererDatas.resize(length);
    boundingSpheres.resize(length);
    // Resizing may move the vector's storage, so the culling group has to be given the array
    // again.
    if (cullingGroup) cullingGroup->SetBoundingSpheres(boundingSpheres);
}

void CullingGroupData::AddElements(const RenderThisToDepthTexture& group) {
    // Signed, because the last index is -1 while empty. With 250 slots, 240 used and 250 needed,
    // the room is 10, then 210, then 410, so Grow runs twice.
    const auto needed = static_cast<std::ptrdiff_t>(group.RendererDatas.size());
    // A group larger than the spare room plus one step still fits: grow until it does.
    while (static_cast<std::ptrdiff_t>(boundingSpheres.size()) - (lastNonNullIndexInArray + 1) < needed) Grow();
    for (const std::shared_ptr<RendererData>& data : group.RendererDatas) {
        const int32_t slot = ++lastNonNullIndexInArray;
        rendererDatas[static_cast<std::size_t>(slot)] = data;
        boundingSpheres[static_cast<std::size_t>(slot)] = SphereOf(*data);
        // Keyed by the data's address; the shared pointer in the slot keeps that address valid
        // while the entry exists.
        if (group.HasMovingElements) movingRenderers[data.get()] = slot;
    }
    if (cullingGroup) cullingGroup->SetBoundingSphereCount(lastNonNullIndexInArray + 1);
}

void CullingGroupData::RemoveElements(const RenderThisToDepthTexture& group) {
    if (!cullingGroup || cullingGroup->disposed()) {
        engine::Debug::LogWarning(
            "CullingGroupData.RemoveElement(): Can't Remove. CullingGroup is already disposed. (Normal during recompile)");
        return;
    }
    for (const std::shared_ptr<RendererData>& data : group.RendererDatas) {
        movingRenderers.erase(data.get());
        // Only the used slots are searched; the spare ones behind them hold null.
        const auto used = rendererDatas.begin() + (lastNonNullIndexInArray + 1);
        const auto at = std::find(rendererDatas.begin(), used, data);
        if (at == used) continue;
        const auto slot = static_cast<int32_t>(at - rendererDatas.begin());
        const auto last = static_cast<std::size_t>(lastNonNullIndexInArray);
        // Removing A from A, B, C moves C into slot 0, empties slot 2 and lowers the last index
        // from 2 to 1. If C is moving, its map entry must change from 2 to 0, or its updates would
        // go to a slot no longer its own.
        cullingGroup->EraseSwapBack(slot);
        rendererDatas[static_cast<std::size_t>(slot)] = rendererDatas[last];
        rendererDatas[last].reset();
        if (const auto moved = movingRenderers.find(rendererDatas[static_cast<std::size_t>(slot)].get());
            moved != movingRenderers.end()) {
            moved->second = slot;
        }
        --lastNonNullIndexInArray;
        cullingGroup->SetBoundingSphereCount(lastNonNullIndexInArray + 1);
    }
}

// Only the position is refreshed; the radius stays as computed when the renderer was added.
void CullingGroupData::UpdateMovingSpheres() {
    for (const auto& [data, slot] : movingRenderers) {
        const engine::Renderer* renderer = data->Renderer.Get();
        if (renderer != nullptr) boundingSpheres[static_cast<std::size_t>(slot)].position = renderer->transform()->position();
    }
}

// Can be called again, as the destructor does: the pointer is null after the first time.
void CullingGroupData::Dispose() {
    if (cullingGroup) cullingGroup->Dispose();
    cullingGroup.reset();
}

}  // namespace tolvan
