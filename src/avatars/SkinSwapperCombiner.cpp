/*
 * Bakes the skinned renderers under a character into one mesh with one atlas texture.
 * CombineSwapper picks renderers whose materials all have a conversion, makes one entry per
 * material and groups the entries by target shader; the conversions then supply the meshes and
 * materials that CombineMeshesAndTextures merges. Entry order ties the stages together: weights,
 * usedCounts, textures and atlas rects all follow it. The original objects are switched off last,
 * while the new renderer goes on using their bones.
 */
#include "avatars/SkinSwapperCombiner.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <set>

#include <fmt/format.h>

#include "avatars/SkinSwapper.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

namespace {

// bones and bindposes run in parallel. weights holds one element per used vertex, entries back to
// back, so usedCounts tells where one entry's vertices end and the next begin.
struct CombinedSkin {
    std::vector<engine::Handle<engine::Transform>> bones;
    std::vector<engine::Matrix4x4> bindposes;
    std::vector<engine::BoneWeight> weights;
    std::vector<engine::CombineInstance> instances;
    std::vector<std::size_t> usedCounts;
};

// Distinct vertex indices of one submesh in ascending order: triangles 4 2 7 and 7 2 5 give 2 4 5
// 7. Weights and UVs are laid out by this list, so the merge must emit the same vertices in the
// same order.
std::vector<int32_t> UsedVertices(const engine::Mesh& mesh, int subMesh) {
    const std::vector<int32_t>& triangles = mesh.GetTriangles(subMesh);
    std::vector<int32_t> used(triangles.begin(), triangles.end());
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    return used;
}

// For a part whose three bones landed at 5, 6 and 7, old index 2 becomes 7, while 3 or -1 is out
// of range and becomes 0, the first bone of the whole combined list.
int Remap(const std::vector<int>& map, int old) {
    return old >= 0 && static_cast<std::size_t>(old) < map.size() ? map[static_cast<std::size_t>(old)] : 0;
}

void AddSkinnedEntry(CombinedSkin& skin, const SkinSwapperCombiner::UnifiedAssets& entry,
                     const std::vector<int32_t>& used) {
    const engine::SkinnedMeshRenderer& r = *entry.OriginalRenderer;
    const std::string& objectName = r.gameObject()->name();
    std::vector<int> newIndex;
    for (std::size_t b = 0; b < r.bones.size(); ++b) {
        // A missing bone still takes its place, because dropping it would shift the later bones
        // away from their weights.
        if (!r.bones[b]) engine::Debug::LogWarning(fmt::format("SkinSwapperCombiner: {} misses bone {}", objectName, b));
        newIndex.push_back(static_cast<int>(skin.bones.size()));
        skin.bones.push_back(r.bones[b]);
        const auto& poses = r.sharedMesh->bindposes;
        skin.bindposes.push_back(b < poses.size() ? poses[b] : engine::Matrix4x4::identity);
    }
    const auto& weights = entry.UnifiedMesh->boneWeights;
    for (const int32_t v : used) {
        if (static_cast<std::size_t>(v) >= weights.size()) {
            engine::Debug::LogError("Problem on " + objectName);
            // The default weight keeps the following vertices lined up with theirs.
            skin.weights.emplace_back();
            continue;
        }
        engine::BoneWeight w = weights[static_cast<std::size_t>(v)];
        w.boneIndex0 = Remap(newIndex, w.boneIndex0);
        w.boneIndex1 = Remap(newIndex, w.boneIndex1);
        w.boneIndex2 = Remap(newIndex, w.boneIndex2);
        w.boneIndex3 = Remap(newIndex, w.boneIndex3);
        skin.weights.push_back(w);
    }
}

void AddUnskinnedEntry(CombinedSkin& skin, const SkinSwapperCombiner::UnifiedAssets& entry, engine::Transform& child,
                       std::size_t usedCount) {
    const int bone = static_cast<int>(skin.bones.size());
    // The combined object itself serves as the bone. Its bindpose amounts to the identity, so the
    // vertices stay where the instance transform puts them.
    skin.bones.emplace_back(&child);
    skin.bindposes.push_back(child.worldToLocalMatrix() * child.localToWorldMatrix());
    engine::Debug::LogWarning(fmt::format("SkinSwapperCombiner: mesh {} on {} is not skinned; it gets weights for bone 0",
                                          entry.UnifiedMesh->name, entry.OriginalRenderer->gameObject()->name()));
    engine::BoneWeight w;
    w.boneIndex0 = w.boneIndex1 = w.boneIndex2 = w.boneIndex3 = bone;
    w.weight0 = 1.0f;
    skin.weights.insert(skin.weights.end(), usedCount, w);
}

}  // namespace

const std::vector<SkinSwapperCombiner::ConversionMethod>& SkinSwapperCombiner::conversionMethods() {
    // Group entries keep pointers into this table, so it must not change once built.
    static const std::vector<ConversionMethod> methods = {
        {vertexColorDiffuseShaderName, vertexColorDiffuseShaderName, &SkinSwapperCombiner::CfUnifyVertexColorDiffuse}};
    return methods;
}

bool SkinSwapperCombiner::CanBeCombined(const engine::Material& material) {
    const std::string shader = material.shader() ? material.shader()->name() : std::string();
    for (const ConversionMethod& method : conversionMethods())
        if (method.SourceShaderName == shader) return true;
    engine::Debug::LogWarning("SkinSwapperCombiner: Can't combine material " + material.name + " with shader " + shader);
    return false;
}

void SkinSwapperCombiner::CombineSwapper(SkinSwapper& swapper) {
    const auto started = std::chrono::steady_clock::now();
    std::vector<Group> groups;
    for (engine::SkinnedMeshRenderer* renderer : swapper.GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
        bool combinable = renderer->sharedMesh != nullptr;
        // CanBeCombined stands before combinable so that unsupported shaders are still logged
        // after an earlier material failed. One failure drops the whole renderer, since its object
        // would be switched off as a whole.
        for (const auto& material : renderer->sharedMaterials()) combinable = material && CanBeCombined(*material) && combinable;
        if (!combinable) continue;
        const auto& materials = renderer->sharedMaterials();
        for (std::size_t i = 0; i < materials.size(); ++i) {
            const std::string shader = materials[i]->shader()->name();
            // This search finds a match, as CanBeCombined has accepted the same shader from the
            // same table.
            const auto method = std::find_if(conversionMethods().begin(), conversionMethods().end(),
                                             [&](const ConversionMethod& m) { return m.SourceShaderName == shader; });
            auto group = std::find_if(groups.begin(), groups.end(),
                                      [&](const Group& g) { return g.targetShader == method->TargetShaderName; });
            if (group == groups.end()) group = groups.insert(groups.end(), Group{method->TargetShaderName, {}});
            group->entries.push_back({CombineInfo{renderer, static_cast<int>(i)}, &*method});
        }
    }
    CombineRenderers(groups, swapper);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    engine::Debug::Log(fmt::format("Combining took: {} seconds", took.count()));
}

// Flattens the groups into one list that ends up with a single material, which fits as long as the
// table names one target shader.
void SkinSwapperCombiner::CombineRenderers(const std::vector<Group>& groups, SkinSwapper& swapper) {
    std::vector<UnifiedAssets> unified;
    for (const Group& group : groups)
        for (const auto& [info, method] : group.entries) unified.push_back(method->ConversionFunc(info));
    CombineMeshesAndTextures(unified, swapper);
}

void SkinSwapperCombiner::CombineMeshesAndTextures(const std::vector<UnifiedAssets>& unifiedAssetsList,
                                                   SkinSwapper& swapper) {
    if (unifiedAssetsList.empty()) {
        engine::Debug::Log("SkinSwapperCombiner: Quitting early... nothing to combine");
        return;
    }
    engine::GameObject* child = engine::GameObject::Create("CombinedMesh");
    // Parenting comes before the loop, which reads this transform's matrices.
    child->transform()->SetParent(swapper.transform(), false);
    engine::Transform& childTransform = *child->transform();
    CombinedSkin skin;
    for (const UnifiedAssets& entry : unifiedAssetsList) {
        const std::vector<int32_t> used = UsedVertices(*entry.UnifiedMesh, entry.SubMeshIndex);
        skin.usedCounts.push_back(used.size());
        const bool skinned = !entry.UnifiedMesh->boneWeights.empty();
        if (skinned) AddSkinnedEntry(skin, entry, used);
        else AddUnskinnedEntry(skin, entry, childTransform, used.size());
        // Bones and bindposes place skinned vertices, so those go in unchanged; unskinned ones are
        // moved from their renderer's space into the combined object's.
        skin.instances.push_back(engine::CombineInstance{
            entry.UnifiedMesh, entry.SubMeshIndex,
            skinned ? engine::Matrix4x4::identity
                    : childTransform.worldToLocalMatrix() * entry.OriginalRenderer->transform()->localToWorldMatrix()});
    }
    auto* renderer = child->AddComponent<engine::SkinnedMeshRenderer>();
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->CombineMeshes(skin.instances, true, true);

    std::vector<std::shared_ptr<engine::Texture2D>> textures;
    for (const UnifiedAssets& entry : unifiedAssetsList) {
        auto texture = std::dynamic_pointer_cast<engine::Texture2D>(entry.UnifiedMaterial->mainTexture());
        if (texture && !texture->isReadable())
            engine::Debug::LogWarning("Texture " + texture->name +
                                      " isn't readable. Convert it to a new texture in the conversion function via blitting.");
        // A missing texture is pushed as null, so that rects[i] still belongs to entry i.
        textures.push_back(std::move(texture));
    }
    auto atlas = std::make_shared<engine::Texture2D>(AtlasSize, AtlasSize);
    const std::vector<engine::Rect> rects = atlas->PackTextures(textures, AtlasPadding, AtlasSize);

    std::vector<engine::Vector2> uv = mesh->uv();
    uv.resize(mesh->vertices().size());
    std::size_t vertex = 0;
    // vertex runs on across entries: with counts 120 and 80, the second entry covers 120 to 199.
    // Each UV is squeezed into its entry's rect: x 0.5 and width 0.25 turn u 0.4 into 0.6. This
    // expects UVs between 0 and 1; u 1.4 would give 0.85, past the rect's edge at 0.75.
    for (std::size_t i = 0; i < unifiedAssetsList.size() && i < rects.size(); ++i) {
        const engine::Rect& r = rects[i];
        for (std::size_t k = 0; k < skin.usedCounts[i] && vertex < uv.size(); ++k, ++vertex)
            uv[vertex] = engine::Vector2(r.x + r.width * uv[vertex].x, r.y + r.height * uv[vertex].y);
    }
    // A copy, so the source material keeps its own texture. Settings other than the texture come
    // from the first entry alone.
    auto material = std::make_shared<engine::Material>(*unifiedAssetsList.front().UnifiedMaterial);
    material->name = "VertexColorDiffuse Master Combined";
    material->SetMainTexture(atlas);

    mesh->SetUVs(std::move(uv));
    // The weights index the bones list set on the renderer below, and bindposes must match that
    // list element by element.
    mesh->boneWeights = std::move(skin.weights);
    mesh->bindposes = std::move(skin.bindposes);
    mesh->RecalculateBounds();
    renderer->sharedMesh = mesh;
    renderer->bones = std::move(skin.bones);
    renderer->SetSharedMaterial(material);
    engine::Debug::Log(fmt::format("BoneWeights: {}", mesh->boneWeights.size()));
    engine::Debug::Log(fmt::format("bones: {}", renderer->bones.size()));
    engine::Debug::Log(fmt::format("vertices: {}", mesh->vertices().size()));
    // Runs last because the steps above read these renderers. One with several materials is listed
    // once per material, and switching it off again changes nothing.
    for (const UnifiedAssets& entry : unifiedAssetsList) entry.OriginalRenderer->gameObject()->SetActive(false);
}

void SkinSwapperCombiner::UncombineSwapper(SkinSwapper&) { engine::Debug::LogError("Not implemented"); }

}  // namespace tolvan
