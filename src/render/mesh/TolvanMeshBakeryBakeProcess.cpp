/*
 * Turns a flat list of renderers into combined objects in two passes. The first files each usable
 * material slot under a text key, and the second builds one object per key and hangs it under the
 * parent or a filter node. Meshes and sprites are rewritten as one mesh in the new object's space,
 * while particle systems are copied whole beneath it. The passes share the keyed group list, so
 * grouping must finish before combining starts. Within a group, the first entry stands for the
 * rest: it picks the combining method, the material and the filter.
 */
#include "render/mesh/TolvanMeshBakeryBakeProcess.h"

#include <algorithm>
#include <cstdint>

#include "core/util/ExtensionMethods.h"
#include "core/util/GameObjectUtils.h"
#include "core/util/Stopwatch.h"
#include "debug/CommentComponent.h"
#include "engine/app/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Sprite.h"
#include "render/mood/LevelMoodFilteredObject.h"

namespace tolvan {

namespace {

std::string TypeName(const engine::Renderer& renderer) { return renderer.GetType().shortName(); }

// A null comment means no record was asked for, so callers can pass theirs on unchecked. Each call
// adds one line, and a renderer that fills two entries of a group is named twice.
void AppendComment(CommentComponent* comment, const engine::Renderer& renderer) {
    if (comment != nullptr) comment->CommentText += "\n" + renderer.gameObject()->name();
}

// A sprite's quad in the object's plane, around its pivot, and its rectangle of the texture.
struct SpriteQuad {
    // Corners run bottom left, top left, top right, bottom right, and uvs must keep the same order
    // because vertex i takes uv i. The two triangles share the diagonal from corner 0 to corner 2.
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector2> uvs;
    std::vector<int32_t> triangles{0, 1, 2, 2, 3, 0};
};

SpriteQuad QuadOf(const engine::Sprite& sprite) {
    // A zero or negative pixel density would divide by zero or mirror the quad, so 100 stands in.
    // A 200 by 100 sprite at 100 pixels per unit measures 2 by 1, and with its pivot at (0.5, 0.5)
    // it spans (-1, -0.5) to (1, 0.5).
    const float ppu = sprite.pixelsPerUnit > 0.0f ? sprite.pixelsPerUnit : 100.0f;
    const engine::Vector2 size = sprite.size / ppu;
    const float x0 = -sprite.pivot.x * size.x;
    const float y0 = -sprite.pivot.y * size.y;
    SpriteQuad quad;
    quad.positions = {{x0, y0, 0}, {x0, y0 + size.y, 0}, {x0 + size.x, y0 + size.y, 0}, {x0 + size.x, y0, 0}};
    // Without a texture of usable size the quad keeps the full 0 to 1 range, which also avoids a
    // division by zero. Otherwise a rectangle at (64, 0) of 64 by 32 in a 256 by 128 texture gives
    // low (0.25, 0) and high (0.5, 0.25).
    engine::Vector2 low(0, 0);
    engine::Vector2 high(1, 1);
    if (sprite.texture && sprite.texture->width() > 0 && sprite.texture->height() > 0) {
        const engine::Vector2 texture(static_cast<float>(sprite.texture->width()),
                                      static_cast<float>(sprite.texture->height()));
        low = engine::Vector2(sprite.rect.x / texture.x, sprite.rect.y / texture.y);
        high = engine::Vector2((sprite.rect.x + sprite.rect.width) / texture.x,
                               (sprite.rect.y + sprite.rect.height) / texture.y);
    }
    quad.uvs = {{low.x, low.y}, {low.x, high.y}, {high.x, high.y}, {high.x, low.y}};
    return quad;
}

}  // namespace

TolvanMeshBakeryBakeProcess::TolvanMeshBakeryBakeProcess(const std::vector<engine::Renderer*>& renderers,
                                                         engine::Transform* parent, bool addComment, bool save,
                                                         std::string proposedFilename, TolvanMeshBakeryOptions opts)
    : saveBakedAssets(save),
      proposedSavedAssetFilename(std::move(proposedFilename)),
      options(std::move(opts)),
      addCommentComponentWithBakeResult(addComment),
      renderersToBake(renderers),
      resultObjectParent(parent) {
    // A bake is routine work, not a failure: a plain line, so it does not reach analytics.
    engine::Debug::Log("Start baking!");
    // This clock counts seconds and covers both passes, whereas totalCombineTime adds up stopwatch
    // milliseconds from the mesh and sprite paths. The two figures in the closing log line
    // therefore differ in unit as well as in scope.
    startTime = engine::Time::realtimeSinceStartupAsDouble();
    Group();
    Combine();
    const double took = engine::Time::realtimeSinceStartupAsDouble() - startTime;
    engine::Debug::Log("Combining " + std::to_string(renderersToBake.size()) + " renderers to " +
                       GameObjectUtils::GetGameObjectPath(resultObjectParent) + " took <color=red>" +
                       std::to_string(took) + "</color> secs. PureCombine time: " + std::to_string(totalCombineTime) +
                       "ms");
}

// Builds a kind tag followed by the material's name. Materials are told apart by name alone, so
// two of the same name fall into one group and are drawn with the first entry's material. A mesh
// renderer with material "Rock" gives "[MR]Rock", and an empty or out-of-range slot gives
// "[MR][-]".
std::string TolvanMeshBakeryBakeProcess::GetRendererKey(const engine::Renderer& renderer, int32_t materialIndex) {
    std::string key;
    if (dynamic_cast<const engine::SkinnedMeshRenderer*>(&renderer) != nullptr) {
        key = "[SMR]";
    } else if (dynamic_cast<const engine::MeshRenderer*>(&renderer) != nullptr) {
        key = "[MR]";
    } else if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(&renderer)) {
        const auto& texture = sprite->sprite ? sprite->sprite->texture : nullptr;
        // The texture object itself, not its name: two textures of one name stay apart.
        key = "[SR]" + (texture ? texture->name + std::to_string(reinterpret_cast<std::uintptr_t>(texture.get()))
                                : std::string("null"));
    } else if (dynamic_cast<const engine::ParticleSystemRenderer*>(&renderer) != nullptr) {
        key = "[PSR]";
    } else {
        engine::Debug::LogWarning("TolvanMeshBakeryBakeProcess: Unknown renderer type: " + TypeName(renderer));
        key = "[UNKN]";
    }
    const auto& materials = renderer.sharedMaterials();
    const bool set = materialIndex >= 0 && static_cast<std::size_t>(materialIndex) < materials.size() &&
                     materials[static_cast<std::size_t>(materialIndex)];
    return key + (set ? materials[static_cast<std::size_t>(materialIndex)]->name : std::string("[-]"));
}

// The slot number itself is not in the key: slot 0 of one mesh and slot 1 of another meet in one
// group when their materials share a name. Without a filter the example becomes
// "[MR]Rock:[NoFilter]". Combine relies on the filter part when it takes one entry's filter for
// the whole group.
std::string TolvanMeshBakeryBakeProcess::GetComboGroupKey(const engine::Renderer& renderer, int32_t materialIndex,
                                                          const LevelMoodFilteredObject* lmfo) {
    return GetRendererKey(renderer, materialIndex) + ":" + (lmfo != nullptr ? lmfo->GetConfigKey() : "[NoFilter]");
}

void TolvanMeshBakeryBakeProcess::Group() {
    for (engine::Renderer* renderer : renderersToBake) {
        if (renderer == nullptr) continue;
        // A sprite renderer without a sprite has no quad to give. Dropping it here also means the
        // first entry of a sprite group had a sprite when it was filed.
        if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(renderer); sprite != nullptr && !sprite->sprite) {
            engine::Debug::LogWarning("Sprite null: " + renderer->gameObject()->name() + " won't combine");
            continue;
        }
        // A renderer without materials has zero slots and so joins no group.
        auto slots = static_cast<int32_t>(renderer->sharedMaterials().size());
        // Particle systems are copied as whole objects, so a second material slot would produce a
        // second copy of the same system.
        if (dynamic_cast<const engine::ParticleSystemRenderer*>(renderer) != nullptr) slots = std::min(slots, 1);
        LevelMoodFilteredObject* filter = renderer->GetComponentInParent<LevelMoodFilteredObject>();
        for (int32_t slot = 0; slot < slots; ++slot) {
            const std::string key = GetComboGroupKey(*renderer, slot, filter);
            auto group = std::find_if(rendererInfoKeyDict.begin(), rendererInfoKeyDict.end(),
                                      [&](const auto& entry) { return entry.first == key; });
            // Inserting may move the vector's storage, so the iterator is replaced by the one
            // insert returns before it is used below.
            if (group == rendererInfoKeyDict.end()) group = rendererInfoKeyDict.insert(group, {key, {}});
            group->second.push_back({engine::Handle<engine::Renderer>(renderer), slot,
                                     engine::Handle<LevelMoodFilteredObject>(filter)});
        }
    }
}

// Produces one BakedObjects entry per group, placeholders for failed groups included, so callers
// cannot take the count as a count of drawable results. The names set here replace those given by
// the combining methods.
void TolvanMeshBakeryBakeProcess::Combine() {
    std::vector<std::pair<std::string, engine::GameObject*>> filterNodes;
    for (const auto& [key, list] : rendererInfoKeyDict) {
        engine::GameObject* result = CombineRenderers(list);
        BakedObjects.push_back(result);
        // Entries of a group have equal filter configuration keys, so the first one's filter can
        // speak for them.
        const LevelMoodFilteredObject* filter = list.empty() ? nullptr : list.front().Filter.Get();
        engine::Transform* attachTo = resultObjectParent;
        if (filter != nullptr) {
            result->SetName("Combined Level-Mood-Filtered Renderer");
            const std::string config = filter->GetConfigKey();
            // Groups that differ in material but share a filter configuration hang under one node.
            // Three materials under one configuration give three results and a single filter node.
            auto node = std::find_if(filterNodes.begin(), filterNodes.end(),
                                     [&](const auto& entry) { return entry.first == config; });
            if (node == filterNodes.end()) {
                engine::GameObject* made = ExtensionMethods::CreateEmptyChild(
                    resultObjectParent != nullptr ? resultObjectParent->gameObject() : nullptr, "Filter " + config, false);
                // The node gets a filter component of its own, filled from the source's values, so
                // it does not depend on the source filter staying in the scene.
                filter->CopyValuesTo(*made->AddComponent<LevelMoodFilteredObject>());
                node = filterNodes.insert(node, {config, made});
            }
            attachTo = node->second->transform();
        } else {
            result->SetName("Combined Renderers");
        }
        // Parenting comes after combining, because the vertices were worked out against the
        // transform the object had before it was attached.
        result->transform()->SetParent(attachTo, true);
    }
}

// Sets the pose before anything is combined, since the mesh and sprite paths invert this object's
// matrix to place their vertices. Only position and rotation are taken from the parent, not its
// scale. The comment pointer is written in either case: null tells AppendComment to do nothing.
engine::GameObject* TolvanMeshBakeryBakeProcess::NewResultObject(const std::string& name, CommentComponent** comment,
                                                                  const char* heading, bool alwaysComment) {
    engine::GameObject* object = engine::GameObject::Create(name);
    if (resultObjectParent != nullptr) {
        object->transform()->SetPositionAndRotation(resultObjectParent->position(), resultObjectParent->rotation());
    }
    *comment = nullptr;
    if (addCommentComponentWithBakeResult || alwaysComment) {
        *comment = object->AddComponent<CommentComponent>();
        (*comment)->CommentText = heading;
    }
    return object;
}

// Chooses the method by the exact type of the first entry, which is enough because the group key
// starts with the kind. Every branch returns an object, never null, as Combine renames and
// attaches the result without checking it.
engine::GameObject* TolvanMeshBakeryBakeProcess::CombineRenderers(const std::vector<TolvanMeshBakeryRendererInfo>& list) {
    if (list.empty()) {
        engine::Debug::LogWarning("TolvanMeshBakeryBakeProcess.CombineRenderers() received an empty list of renderers");
        return engine::GameObject::Create("[NothingToCombine]");
    }
    engine::Renderer* first = list.front().Renderer.Get();
    // The entries hold handles rather than raw pointers, so a source that can no longer be
    // resolved ends here as a placeholder.
    if (first == nullptr) return engine::GameObject::Create("Merge fail");
    if (first->IsExactly<engine::MeshRenderer>()) return CombineMeshRenderers(list);
    if (first->IsExactly<engine::SkinnedMeshRenderer>()) {
        engine::Debug::LogError(
            "TolvanMeshBakeryBakeProcess: Combination of SkinnedMeshRenderers isn't implemented. Object: " +
            first->gameObject()->name());
        return engine::GameObject::Create("SMR");
    }
    if (first->IsExactly<engine::SpriteRenderer>()) return CombineSpriteRenderers(list);
    if (first->IsExactly<engine::ParticleSystemRenderer>()) return CombineParticleSystemRenderers(list);
    engine::Debug::LogError("StaticBatchThis: Can't process unknown Renderer Type: " + TypeName(*first) + " on object " +
                            first->gameObject()->name());
    return engine::GameObject::Create("Merge fail");
}

// Builds one mesh drawn with one material, that of the first entry's slot. If the entries are all
// rejected, the object is still returned, with a mesh combined from an empty list.
engine::GameObject* TolvanMeshBakeryBakeProcess::CombineMeshRenderers(
    const std::vector<TolvanMeshBakeryRendererInfo>& list) {
    CommentComponent* comment = nullptr;
    engine::GameObject* object = NewResultObject("CombinedMeshes", &comment, "Combined Renderers:\n========");
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    auto* filter = object->AddComponent<engine::MeshFilter>();
    const std::vector<engine::CombineInstance> combine = CreateCombineInstance(list, object->transform(), nullptr, comment);
    const TolvanMeshBakeryRendererInfo& sample = list.front();
    if (const engine::Renderer* source = sample.Renderer.Get()) {
        const auto& materials = source->sharedMaterials();
        // A negative index turns into a huge unsigned value, so this one comparison rejects both
        // ends of the range.
        if (static_cast<std::size_t>(sample.MaterialIndex) < materials.size()) {
            renderer->SetSharedMaterial(materials[static_cast<std::size_t>(sample.MaterialIndex)]);
        }
    }
    stopWatch.Restart();
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->CombineMeshes(combine, true, true);
    filter->SetSharedMesh(std::move(mesh));
    totalCombineTime += stopWatch.ElapsedMilliseconds();
    return object;
}

// Filters the entries first and computes matrices second. The comment lists just the accepted
// renderers, so a name missing from it points to a warning in the log or a handle that did not
// resolve.
std::vector<engine::CombineInstance> TolvanMeshBakeryBakeProcess::CreateCombineInstance(
    const std::vector<TolvanMeshBakeryRendererInfo>& list, engine::Transform* rootTransform,
    engine::Renderer* /*rootRenderer*/, CommentComponent* comment) {
    std::vector<CombineInfo> accepted;
    for (const TolvanMeshBakeryRendererInfo& entry : list) {
        engine::Renderer* renderer = entry.Renderer.Get();
        if (renderer == nullptr) continue;
        engine::MeshFilter* meshFilter = renderer->GetComponent<engine::MeshFilter>();
        // The material slot doubles as the sub-mesh index: slot 2 needs at least three sub-meshes,
        // and a mesh with two is skipped for that slot while its slots 0 and 1 still combine.
        if (meshFilter == nullptr || !meshFilter->sharedMesh() ||
            meshFilter->sharedMesh()->subMeshCount() < entry.MaterialIndex + 1) {
            engine::Debug::LogWarning("StaticBatchThis: " + renderer->gameObject()->name() +
                                      " either has no meshFilter, no mesh set or more materials than sub-meshes.");
            continue;
        }
        accepted.push_back({renderer, meshFilter, entry.MaterialIndex});
    }
    // Goes from world space into the result's space, so the product below takes a vertex from
    // source to world to result. With neither rotated or scaled, a source at x = 5 and a result at
    // x = 3 shift its vertices by 2.
    const engine::Matrix4x4 toRoot = rootTransform->localToWorldMatrix().inverse();
    std::vector<engine::CombineInstance> combine;
    combine.reserve(accepted.size());
    for (const CombineInfo& info : accepted) {
        combine.push_back({info.MeshFilter->sharedMesh(), info.MaterialIndex,
                           toRoot * info.Renderer->transform()->localToWorldMatrix()});
        AppendComment(comment, *info.Renderer);
    }
    return combine;
}

engine::GameObject* TolvanMeshBakeryBakeProcess::CombineSpriteRenderers(
    const std::vector<TolvanMeshBakeryRendererInfo>& list) {
    CommentComponent* comment = nullptr;
    engine::GameObject* object =
        NewResultObject("CombinedSpriteRenderers", &comment, "Combined SpriteRenderers:\n========");
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    auto* filter = object->AddComponent<engine::MeshFilter>();
    stopWatch.Restart();
    filter->SetSharedMesh(CombineSpriteRenderersProcedure(list, object->transform(), comment));
    totalCombineTime += stopWatch.ElapsedMilliseconds();
    const auto* sample = dynamic_cast<const engine::SpriteRenderer*>(list.front().Renderer.Get());
    if (sample == nullptr) return object;
    // The texture's identity is part of the group key, so the first sprite's texture fits the
    // others too.
    const std::shared_ptr<engine::Texture2D> texture = sample->sprite ? sample->sprite->texture : nullptr;
    const std::shared_ptr<engine::Material> material = sample->sharedMaterial();
    // A material that already shows this texture can be shared as it stands.
    if (material && texture && material->mainTexture() == texture) {
        renderer->SetSharedMaterials(sample->sharedMaterials());
        return object;
    }
    // The combined object's own material: the sample's with the sprite's texture, or a plain
    // sprite material when the sample has none.
    auto own = material ? std::make_shared<engine::Material>(*material) : std::make_shared<engine::Material>("Sprites/Default");
    // The texture goes onto the copy, because setting it on the shared material would change
    // whatever else uses that material.
    own->SetMainTexture(texture);
    if (material && material->HasProperty("_Color")) own->SetColor("_Color", material->GetColor("_Color"));
    renderer->SetSharedMaterial(std::move(own));
    return object;
}

// Writes four vertices and six indices per sprite into shared arrays. Positions, uvs, colours and
// normals must grow in step, since one index addresses all four. Entries without a resolvable
// sprite are skipped before anything is appended, which keeps the arrays aligned.
std::shared_ptr<engine::Mesh> TolvanMeshBakeryBakeProcess::CombineSpriteRenderersProcedure(
    const std::vector<TolvanMeshBakeryRendererInfo>& list, engine::Transform* rootTransform, CommentComponent* comment) {
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Color> colors;
    std::vector<engine::Vector3> normals;
    std::vector<int32_t> triangles;
    const engine::Matrix4x4 toRoot = rootTransform->localToWorldMatrix().inverse();
    for (const TolvanMeshBakeryRendererInfo& entry : list) {
        const auto* renderer = dynamic_cast<const engine::SpriteRenderer*>(entry.Renderer.Get());
        if (renderer == nullptr || !renderer->sprite) continue;
        AppendComment(comment, *renderer);
        const engine::Matrix4x4 m = toRoot * renderer->transform()->localToWorldMatrix();
        const SpriteQuad quad = QuadOf(*renderer->sprite);
        // Taken before this quad's corners are added, as the offset for its indices. The second
        // sprite starts at 4, so its triangles become 4, 5, 6 and 6, 7, 4.
        const auto before = static_cast<int32_t>(positions.size());
        for (const engine::Vector3& vertex : quad.positions) {
            positions.push_back(m.MultiplyPoint3x4(vertex));
            // The tint is stored per vertex, so sprites of different colours can share one mesh
            // and material.
            colors.push_back(renderer->color);
            normals.push_back(engine::Vector3(0.0f, 0.0f, -1.0f));
        }
        for (engine::Vector2 uv : quad.uvs) {
            if (renderer->flipX) uv.x = 1.0f - uv.x;
            if (renderer->flipY) uv.y = 1.0f - uv.y;
            uvs.push_back(uv);
        }
        for (int32_t t : quad.triangles) triangles.push_back(t + before);
    }
    auto mesh = std::make_shared<engine::Mesh>();
    // The count has to be read before the positions are moved away below, and the index width is
    // chosen before the triangles are handed over. Past the 16-bit limit, narrower indices could
    // not reach the later vertices.
    if (positions.size() > engine::Mesh::MaxVerticesFor16BitIndices) mesh->SetIndexFormat(engine::IndexFormat::UInt32);
    mesh->SetVertices(std::move(positions));
    mesh->SetUVs(std::move(uvs));
    mesh->SetColors(std::move(colors));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

// Merges nothing: each resolvable entry's object is instantiated under one new parent. The comment
// is requested regardless of the bake's setting, and no time is added to totalCombineTime.
engine::GameObject* TolvanMeshBakeryBakeProcess::CombineParticleSystemRenderers(
    const std::vector<TolvanMeshBakeryRendererInfo>& list) {
    CommentComponent* comment = nullptr;
    engine::GameObject* object =
        NewResultObject("CombinedParticleSystems", &comment, "Combined Particle Systems:\n========", true);
    for (const TolvanMeshBakeryRendererInfo& entry : list) {
        const engine::Renderer* renderer = entry.Renderer.Get();
        if (renderer == nullptr) continue;
        engine::GameObject* copy = engine::Object::Instantiate(renderer->gameObject(), object->transform());
        // The copy sits under a different parent than its source, so its world position and
        // rotation are set explicitly. Scale is carried over as the local value.
        copy->transform()->SetPositionAndRotation(renderer->transform()->position(), renderer->transform()->rotation());
        copy->transform()->SetLocalScale(renderer->transform()->localScale());
        AppendComment(comment, *renderer);
    }
    return object;
}

}  // namespace tolvan
