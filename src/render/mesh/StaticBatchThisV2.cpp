/*
 * Replaces the renderers of mood-filtered children with merged meshes, one for each key from
 * GetConfigKey. Awake copies each filtered object, detaches the copy and sorts its mesh renderers
 * into groups; the first renderer of a key also gets a root cloned from that copy. Merge then
 * gives each root a combined mesh and its own materials. The order matters: originals are switched
 * off once all copies exist, and copies are destroyed once Merge has read them. With
 * MergeFilterGroups off, only the animator check runs.
 */
#include "render/mesh/StaticBatchThisV2.h"

#include <algorithm>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/mesh/SceneBakeReport.h"
#include "render/mesh/StaticBatchThis.h"
#include "render/mood/LevelMoodFilteredObject.h"

namespace tolvan {

void StaticBatchThisV2::RegisterType() {
    engine::TypeRegistry::Register<StaticBatchThisV2>("Tolvan.StaticBatchThisV2")
        .Base<engine::Component>()
        .Field("MergeFilterGroups", &StaticBatchThisV2::MergeFilterGroups);
}

// Shares the first component's key, so a change there also changes how this component groups.
std::string StaticBatchThisV2::GetConfigKey(const engine::Renderer* rend, const LevelMoodFilteredObject* lmfo) {
    return StaticBatchThis::GetConfigKey(rend, lmfo);
}

engine::GameObject* StaticBatchThisV2::CreateRootFromFilteredObject(const LevelMoodFilteredObject& lmfo) {
    engine::GameObject* root = engine::Object::Instantiate(lmfo.gameObject());
    // The components are listed first and destroyed afterwards, so the root's component list does
    // not change while it is being walked.
    std::vector<engine::Component*> strip;
    for (const auto& component : root->components()) {
        if (component.get() == root->transform()) continue;
        if (dynamic_cast<LevelMoodFilteredObject*>(component.get()) != nullptr) continue;
        strip.push_back(component.get());
    }
    // Removal is immediate because Merge adds a new MeshFilter and MeshRenderer to this root
    // within the same Awake.
    for (engine::Component* component : strip) engine::Object::DestroyImmediate(component);
    return root;
}

// Warns and lets the batching go on. Merge bakes the poses of the moment into one mesh, so a node
// animated later no longer moves its part of the result.
void StaticBatchThisV2::WarnAboutAnimators() const {
    if (const engine::Animator* animator = GetComponentInChildren<engine::Animator>(false)) {
        engine::Debug::LogWarning("StaticBatchThis: " + gameObject()->name() + " has an animator on node " +
                                  animator->gameObject()->name() + ". Result will probably be undesired...");
    }
}

void StaticBatchThisV2::Awake() {
    WarnAboutAnimators();
    if (!MergeFilterGroups) return;
    engine::GameObject* filteredObjects = engine::GameObject::Create("FilteredObjects");
    // Keeps the world pose, so the node stays where it was created instead of jumping to the
    // component; the roots take their position from it.
    filteredObjects->transform()->SetParent(transform(), true);

    std::vector<std::pair<std::string, FilterGroup>> groups;
    std::vector<LevelMoodFilteredObject*> processed;
    std::vector<engine::GameObject*> copies;
    int taken = 0;
    for (LevelMoodFilteredObject* filter : GetComponentsInChildren<LevelMoodFilteredObject>(false)) {
        engine::GameObject* original = filter->gameObject();
        if (original == gameObject()) {
            // Its copy would carry this component and merge itself again, without end.
            engine::Debug::LogWarning("StaticBatchThis: " + original->name() +
                                      " is filtered itself; only its children are merged");
            continue;
        }
        // Under the same parent and with the same local values, the copy gets the original's world
        // pose. Detaching it with that pose kept makes its matrices match the original's.
        engine::GameObject* copy = engine::Object::Instantiate(original, original->transform()->parent());
        copy->transform()->SetLocalPosition(original->transform()->localPosition());
        copy->transform()->SetLocalRotation(original->transform()->localRotation());
        copy->transform()->SetLocalScale(original->transform()->localScale());
        copy->transform()->SetParent(nullptr, true);
        copies.push_back(copy);
        auto* copyFilter = copy->GetComponent<LevelMoodFilteredObject>();
        for (engine::MeshRenderer* renderer : copy->GetComponentsInChildren<engine::MeshRenderer>(false)) {
            const std::string key = GetConfigKey(renderer, copyFilter);
            auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& e) { return e.first == key; });
            if (group == groups.end()) {
                engine::GameObject* root = CreateRootFromFilteredObject(*copyFilter);
                root->transform()->SetPosition(filteredObjects->transform()->position());
                root->transform()->SetParent(filteredObjects->transform(), true);
                // The insertion may move the vector's storage, so the iterator is taken anew
                // before AddRenderer uses it.
                group = groups.insert(group, {key, FilterGroup(root)});
            }
            group->second.AddRenderer(renderer);
            ++taken;
        }
        processed.push_back(filter);
        // The filter is needed up to here, since each new root in the loop above is cloned from
        // its object.
        engine::Object::Destroy(copyFilter);
    }
    // A separate pass, so that no copy is made from a renderer already switched off, even where
    // one filtered object contains another.
    for (const LevelMoodFilteredObject* filter : processed)
        for (engine::MeshRenderer* renderer : filter->GetComponentsInChildren<engine::MeshRenderer>(false))
            renderer->SetEnabled(false);
    // The groups hold handles to renderers on the copies, so this has to run before the copies are
    // destroyed.
    for (auto& [key, group] : groups) Merge(group);
    // The copies only lent their renderers to the merge: left in the scene they would draw
    // every filtered object a second time, at every mood.
    for (engine::GameObject* copy : copies) engine::Object::Destroy(copy);
    // Counts renderers, not filtered objects: two copies with two renderers each, all sharing one
    // key, report 4 taken and 1 group.
    SceneBakeReport::Add(taken, static_cast<int>(groups.size()));
}

void StaticBatchThisV2::Merge(FilterGroup& group) {
    engine::GameObject* root = group.Root.Get();
    if (root == nullptr || group.MeshRenderers.empty()) return;
    std::vector<engine::CombineInstance> combine;
    for (const auto& handle : group.MeshRenderers) {
        const engine::MeshRenderer* renderer = handle.Get();
        const auto* filter = renderer != nullptr ? renderer->GetComponent<engine::MeshFilter>() : nullptr;
        if (filter == nullptr || !filter->sharedMesh()) continue;
        combine.push_back({filter->sharedMesh(), 0, renderer->transform()->localToWorldMatrix()});
    }
    auto* meshFilter = root->AddComponent<engine::MeshFilter>();
    auto* meshRenderer = root->AddComponent<engine::MeshRenderer>();
    // Materials are copied, so changing them on the merged object leaves the sources' materials
    // alone. The first renderer stands for the group, and an empty slot stays empty to keep the
    // slot order.
    std::vector<std::shared_ptr<engine::Material>> materials;
    if (const engine::MeshRenderer* first = group.MeshRenderers.front().Get()) {
        for (const auto& material : first->sharedMaterials())
            materials.push_back(material ? std::make_shared<engine::Material>(*material) : nullptr);
    }
    meshRenderer->SetSharedMaterials(std::move(materials));
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->CombineMeshes(combine, true, true);
    meshFilter->SetMesh(mesh);
}

}  // namespace tolvan
