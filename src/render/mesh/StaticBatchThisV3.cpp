/*
 * Sorts the renderers below the component into groups and builds one object per group. Awake runs
 * Group first, which fills the two key lists with one entry per material slot; CombineFiltered and
 * CombinePassive then walk those lists. Both go through CombineGroup and CombineRenderers, which
 * pick the method for the renderer kind, and hang the result under a node created on first need.
 * Grouping must be finished before combining starts, because the results land in the subtree that
 * Group searches.
 */
#include "render/mesh/StaticBatchThisV3.h"

#include <algorithm>
#include <memory>

#include "core/util/ExtensionMethods.h"
#include "debug/CommentComponent.h"
#include "engine/app/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/mesh/SceneBakeReport.h"
#include "render/mood/LevelMoodFilteredObject.h"

namespace tolvan {

namespace {

using Entry = StaticBatchThisV3::RendererAndMaterialIndex;

// Compares exact types, so a class derived from one of these renderers counts as Unknown.
StaticBatchThisV3::RendererType KindOf(const engine::Renderer& renderer) {
    using Type = StaticBatchThisV3::RendererType;
    if (renderer.IsExactly<engine::MeshRenderer>()) return Type::Mesh;
    if (renderer.IsExactly<engine::SkinnedMeshRenderer>()) return Type::SkinnedMesh;
    if (renderer.IsExactly<engine::SpriteRenderer>()) return Type::Sprite;
    if (renderer.IsExactly<engine::ParticleSystemRenderer>()) return Type::ParticleSystem;
    return Type::Unknown;
}

// Searches linearly to keep the groups in the order their keys first came: items with keys a, b, a
// give group a with two items, then b with one. A new group receives its item at once, so no group
// is ever empty.
template <typename List, typename Item>
void AddToGroup(List& groups, const std::string& key, Item item) {
    auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& e) { return e.first == key; });
    if (group == groups.end()) group = groups.insert(group, {key, {}});
    group->second.push_back(std::move(item));
}

// A new object at the component's world pose, with a comment listing what went into it.
engine::GameObject* NewCombinedObject(const engine::Transform* at, const std::string& name, const char* heading,
                                      CommentComponent** comment) {
    engine::GameObject* object = engine::GameObject::Create(name);
    // Takes over position and rotation but not scale; CombineMeshRenderers makes up for the
    // difference through the object's inverse matrix.
    object->transform()->SetPositionAndRotation(at->position(), at->rotation());
    *comment = object->AddComponent<CommentComponent>();
    (*comment)->CommentText = heading;
    return object;
}

}  // namespace

void StaticBatchThisV3::RegisterType() {
    engine::TypeRegistry::Register<StaticBatchThisV3>("Tolvan.StaticBatchThisV3").Base<engine::Component>();
}

// The handle is the caller's own field: the first call stores the new node in it, and later calls
// return that node while the handle is set. The local values are reset so that the node shares its
// parent's pose.
engine::GameObject* StaticBatchThisV3::CreateEmptyNodeIfNull(engine::Handle<engine::GameObject>& go,
                                                              engine::Transform* parent, const std::string& nodeName) {
    if (!go) {
        engine::GameObject* node = engine::GameObject::Create(nodeName, parent);
        node->transform()->SetLocalPosition({0, 0, 0});
        node->transform()->SetLocalRotation(engine::Quaternion::identity);
        node->transform()->SetLocalScale({1, 1, 1});
        go = node;
    }
    return go.Get();
}

engine::GameObject* StaticBatchThisV3::PassiveObjectsNode() {
    return CreateEmptyNodeIfNull(_staticObjectsNodeInternal, transform(), "PassiveObjectsNode");
}

engine::GameObject* StaticBatchThisV3::DynamicObjectsNode() {
    return CreateEmptyNodeIfNull(_dynamicObjectsNodeInternal, transform(), "DynamicObjectsNode");
}

// Joins a tag for the kind with the material's name: a mesh renderer with "Stone" in slot 1 gives
// "[MR]Stone" for index 1, and "[MR][-]" for an empty slot or an index out of range. Materials are
// told apart by name, so two with the same name share a key.
std::string StaticBatchThisV3::GetRendererKey(const engine::Renderer& rend, int32_t materialIndex) {
    std::string key;
    switch (KindOf(rend)) {
        case RendererType::SkinnedMesh: key = "[SMR]"; break;
        case RendererType::Mesh: key = "[MR]"; break;
        case RendererType::Sprite: key = "[SR]"; break;
        case RendererType::ParticleSystem: key = "[PSR]"; break;
        case RendererType::Unknown:
            engine::Debug::LogWarning("StaticBatchThis: Unknown renderer type: " + rend.GetType().shortName());
            key = "[UNKN]";
            break;
    }
    const auto& materials = rend.sharedMaterials();
    const auto slot = static_cast<std::size_t>(materialIndex);
    const bool set = materialIndex >= 0 && slot < materials.size() && materials[slot];
    return key + (set ? materials[slot]->name : std::string("[-]"));
}

// Appends the filter's configuration after a colon, so equal materials under differently
// configured filters stay in separate groups. Without a filter the key ends in the colon.
std::string StaticBatchThisV3::GetComboKey(const engine::Renderer& rend, int32_t materialIndex,
                                           const LevelMoodFilteredObject* lmfo) {
    return GetRendererKey(rend, materialIndex) + ":" + (lmfo != nullptr ? lmfo->GetConfigKey() : std::string());
}

void StaticBatchThisV3::Awake() {
    filteredRenderersKeyDict.clear();
    passiveRenderersKeyDict.clear();
    Group();
    // Counted before combining, as the new objects join this subtree and would be counted as
    // sources. A renderer counts once here even if its two slots put it in two groups.
    const auto taken = static_cast<int>(GetComponentsInChildren<engine::Renderer>(false).size());
    CombineFiltered();
    CombinePassive();
    SceneBakeReport::Add(taken, static_cast<int>(filteredRenderersKeyDict.size() + passiveRenderersKeyDict.size()));
}

void StaticBatchThisV3::Group() {
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(false)) {
        // A renderer without materials has no slots and so enters no group.
        auto slots = static_cast<int32_t>(renderer->sharedMaterials().size());
        // Particle systems are copied as whole objects, one copy per entry, so a second slot would
        // produce a second copy.
        if (KindOf(*renderer) == RendererType::ParticleSystem) slots = std::min(slots, 1);
        LevelMoodFilteredObject* filter = renderer->GetComponentInParent<LevelMoodFilteredObject>();
        for (int32_t slot = 0; slot < slots; ++slot) {
            const Entry entry{renderer, slot};
            if (filter == nullptr) AddToGroup(passiveRenderersKeyDict, GetRendererKey(*renderer, slot), entry);
            else AddToGroup(filteredRenderersKeyDict, GetComboKey(*renderer, slot, filter), FilteredRenderer{filter, entry});
        }
    }
}

// The first entry decides the kind for the whole list, which works because each key begins with
// the kind's tag. Returns nullptr if that first renderer no longer exists, and the callers then
// skip the group.
engine::GameObject* StaticBatchThisV3::CombineGroup(const std::vector<RendererAndMaterialIndex>& list) {
    const engine::Renderer* first = list.empty() ? nullptr : list.front().Renderer.Get();
    if (first == nullptr) {
        engine::Debug::LogWarning("This shouldn't happen");
        return nullptr;
    }
    return CombineRenderers(list, KindOf(*first));
}

// Groups differ by material and configuration, filter nodes by configuration alone: "[MR]Stone:x"
// and "[MR]Wood:x" give two combined objects under one node, "Filter x".
void StaticBatchThisV3::CombineFiltered() {
    std::vector<std::pair<std::string, engine::GameObject*>> filterNodes;
    for (const auto& [key, entries] : filteredRenderersKeyDict) {
        std::vector<Entry> list;
        for (const FilteredRenderer& entry : entries) list.push_back(entry.RendererAndMaterialIndex);
        engine::GameObject* combined = CombineGroup(list);
        // Entries of a group have equal configurations, so the first filter can stand for the
        // rest.
        const LevelMoodFilteredObject* filter = entries.front().Filter.Get();
        if (combined == nullptr || filter == nullptr) continue;
        const std::string config = filter->GetConfigKey();
        auto node = std::find_if(filterNodes.begin(), filterNodes.end(), [&](const auto& e) { return e.first == config; });
        if (node == filterNodes.end()) {
            engine::GameObject* made = ExtensionMethods::CreateEmptyChild(DynamicObjectsNode(), "Filter " + config);
            // The node gets the filter's values, so one filter governs all the combined objects
            // below it.
            filter->CopyValuesTo(*made->AddComponent<LevelMoodFilteredObject>());
            node = filterNodes.insert(node, {config, made});
        }
        // The combined object already has its final pose, so the world pose is kept while the
        // parent changes.
        combined->transform()->SetParent(node->second->transform(), true);
    }
}

void StaticBatchThisV3::CombinePassive() {
    for (const auto& [key, list] : passiveRenderersKeyDict) {
        engine::GameObject* combined = CombineGroup(list);
        if (combined == nullptr) continue;
        combined->SetName("Combined Passive Renderer " + key);
        combined->transform()->SetParent(PassiveObjectsNode()->transform(), true);
    }
}

// Returns an object for each kind. Skinned meshes and sprites are not merged: they log an error
// and yield an empty placeholder, which the callers still place under a node.
engine::GameObject* StaticBatchThisV3::CombineRenderers(const std::vector<RendererAndMaterialIndex>& list,
                                                        RendererType rendererType) {
    switch (rendererType) {
        case RendererType::Mesh: return CombineMeshRenderers(list);
        case RendererType::SkinnedMesh:
            engine::Debug::LogError("Uhoh! SMR");
            return engine::GameObject::Create("SMR");
        case RendererType::Sprite:
            engine::Debug::LogError("Uhoh! SR");
            return engine::GameObject::Create("SR");
        case RendererType::ParticleSystem: return CombineParticleSystemRenderers(list);
        case RendererType::Unknown: break;
    }
    // Reached for Unknown alone. The method is public, so the list may be empty or its first
    // renderer gone, and the message then says "none".
    const engine::Renderer* first = list.empty() ? nullptr : list.front().Renderer.Get();
    engine::Debug::LogError("StaticBatchThis: Can't process unknown Renderer Type: " +
                            (first != nullptr ? first->GetType().shortName() : std::string("none")) + " on object " +
                            (first != nullptr ? first->gameObject()->name() : std::string("none")));
    return engine::GameObject::Create("Merge fail");
}

engine::GameObject* StaticBatchThisV3::CombineMeshRenderers(const std::vector<RendererAndMaterialIndex>& list) {
    CommentComponent* comment = nullptr;
    engine::GameObject* object = NewCombinedObject(transform(), "CombinedMeshes", "Combined Renderers:\n========", &comment);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    auto* filter = object->AddComponent<engine::MeshFilter>();
    if (list.empty()) {
        engine::Debug::Log("StaticBatchThis.CombineMeshRenderers(): There was nothing to combine. This shouldn't happen.");
        return object;
    }
    // Takes world space into the new object's space. Each source matrix is applied first and this
    // one second: without rotation or scale, a source at x = 12 and an object at x = 10 put the
    // vertices at an offset of 2.
    const engine::Matrix4x4 toObject = object->transform()->localToWorldMatrix().inverse();
    std::vector<engine::CombineInstance> combine;
    for (const Entry& entry : list) {
        const engine::Renderer* source = entry.Renderer.Get();
        const auto* sourceFilter = source != nullptr ? source->GetComponent<engine::MeshFilter>() : nullptr;
        // A renderer can have more material slots than its mesh has submeshes. Index 2 needs at
        // least three submeshes; an entry beyond that has no geometry and is left out of both mesh
        // and comment.
        if (sourceFilter == nullptr || !sourceFilter->sharedMesh() ||
            sourceFilter->sharedMesh()->subMeshCount() < entry.MaterialIndex + 1) {
            continue;
        }
        comment->CommentText += "\n" + source->gameObject()->name();
        combine.push_back({sourceFilter->sharedMesh(), entry.MaterialIndex,
                           toObject * source->transform()->localToWorldMatrix()});
    }
    // The group shares one material name, so the first entry's material serves for the merged
    // mesh. It is shared with the source, not copied.
    if (const engine::Renderer* first = list.front().Renderer.Get()) {
        const auto& materials = first->sharedMaterials();
        const auto slot = static_cast<std::size_t>(list.front().MaterialIndex);
        if (slot < materials.size()) renderer->SetSharedMaterial(materials[slot]);
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->CombineMeshes(combine, true, true);
    filter->SetSharedMesh(std::move(mesh));
    return object;
}

// Merges nothing: it gathers a copy of each source object under one new parent. The groups were
// filled before this runs, so the copies do not enter them.
engine::GameObject* StaticBatchThisV3::CombineParticleSystemRenderers(const std::vector<RendererAndMaterialIndex>& list) {
    CommentComponent* comment = nullptr;
    engine::GameObject* object =
        NewCombinedObject(transform(), "CombinedParticleSystems", "Combined Particle Systems:\n========", &comment);
    for (const Entry& entry : list) {
        const engine::Renderer* source = entry.Renderer.Get();
        if (source == nullptr) continue;
        if (source->gameObject() == gameObject()) {
            // A copy of this object would carry this component and batch itself again.
            engine::Debug::LogWarning("StaticBatchThis: the particles on " + source->gameObject()->name() +
                                      " itself are left as they are");
            continue;
        }
        engine::GameObject* copy = engine::Object::Instantiate(source->gameObject(), object->transform());
        // Set after parenting and in world space, so the copy stands where its source does
        // whatever the parent's pose.
        copy->transform()->SetPositionAndRotation(source->transform()->position(), source->transform()->rotation());
        copy->transform()->SetLocalScale(source->transform()->localScale());
        comment->CommentText += "\n" + source->gameObject()->name();
    }
    return object;
}

}  // namespace tolvan
