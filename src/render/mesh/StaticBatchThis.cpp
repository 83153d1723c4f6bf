/*
 * Cuts draw calls when its object awakes by sorting the active renderers below it into two kinds.
 * Plain ones go to the engine's static batching; those with a mood filter are grouped by material
 * name and filter settings, and each group is merged into a copy of its first object. The order
 * matters: groups are formed while the sources are still active, then the sources are switched
 * off, then the merging runs. Time and counts go into totals that outlive the single component.
 */
#include "render/mesh/StaticBatchThis.h"

#include <algorithm>

#include "core/util/ExtensionMethods.h"
#include "core/util/GameObjectUtils.h"
#include "core/util/Stopwatch.h"
#include "engine/app/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshCombiningBaker.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticBatchingUtility.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/mesh/SceneBakeReport.h"
#include "render/mood/LevelMoodFilteredObject.h"

namespace tolvan {

// Shared by all instances: each Awake adds its seconds, and the first Start to run logs the sum
// and blocks later ones from logging.
float StaticBatchThis::totalTime = 0.0f;
bool StaticBatchThis::printedResult = false;

namespace {

int BatchesUnder(const engine::GameObject* root) {
    const auto& batches = engine::StaticBatchingUtility::batches();
    return static_cast<int>(std::count_if(batches.begin(), batches.end(),
                                          [&](const engine::StaticBatch& batch) { return batch.root.Get() == root; }));
}

}  // namespace

void StaticBatchThis::RegisterType() {
    engine::TypeRegistry::Register<StaticBatchThis>("Tolvan.StaticBatchThis")
        .Base<engine::Component>()
        .Field("optimizeFilters", &StaticBatchThis::optimizeFilters);
}

// Objects merge only if their keys are equal. A material "Rock" with the filter key "night" gives
// "Rock:night"; a missing material or filter leaves its side empty.
std::string StaticBatchThis::GetConfigKey(const engine::Renderer* rend, const LevelMoodFilteredObject* lmfo) {
    const auto material = rend != nullptr ? rend->sharedMaterial() : nullptr;
    return (material ? material->name : std::string()) + ":" + (lmfo != nullptr ? lmfo->GetConfigKey() : std::string());
}

// Finds the group of a key or founds it on a copy of the first object. The copy brings the
// object's components along, so the merged mesh stays under the same filter.
StaticBatchThis::FilterGroup& StaticBatchThis::GroupFor(const std::string& key, engine::GameObject* first) {
    auto found = std::find_if(filterGroups.begin(), filterGroups.end(), [&](const auto& e) { return e.first == key; });
    if (found != filterGroups.end()) return found->second;
    engine::GameObject* copy = engine::Object::Instantiate(first, transform());
    copy->transform()->SetLocalPosition(first->transform()->localPosition());
    copy->transform()->SetLocalRotation(first->transform()->localRotation());
    copy->transform()->SetLocalScale(first->transform()->localScale());
    // MergeGroup looks for this component and skips a group whose root lacks it.
    copy->AddComponent<engine::MeshCombiningBaker>();
    copy->SetName(copy->name() + "(BatchRoot)");
    // The copy includes the whole subtree, but the original children are visited by Awake on their
    // own and would otherwise appear twice.
    ExtensionMethods::DestroyChildrenImmediate(copy->transform());
    return filterGroups.emplace_back(key, FilterGroup(copy)).second;
}

void StaticBatchThis::Awake() {
    filterGroups.clear();
    std::vector<engine::GameObject*> filtered;
    std::vector<engine::GameObject*> plain;
    for (engine::GameObject* object : GameObjectUtils::GetAllChildGameObjectsDeep(gameObject(), true)) {
        const engine::Renderer* renderer = object->GetComponent<engine::Renderer>();
        if (!object->activeInHierarchy() || renderer == nullptr) continue;
        const auto* filter = object->GetComponent<LevelMoodFilteredObject>();
        if (optimizeFilters && filter != nullptr && object == gameObject()) {
            // Its copy would carry this batcher and batch itself again, without end; switched
            // off, it would take the whole tree with it.
            engine::Debug::LogWarning("StaticBatchThis: " + object->name() +
                                      " is filtered itself; only its children are merged");
            continue;
        }
        // An object lands in at most one list. With optimizeFilters off, filtered objects are left
        // as they are, and so are unfiltered ones already marked static.
        if (optimizeFilters && filter != nullptr) {
            engine::Debug::LogWarning("Found: " + object->name());
            GroupFor(GetConfigKey(renderer, filter), object).AddMaskedOrFilteredObject(object);
            filtered.push_back(object);
        } else if (filter == nullptr && !object->isStatic()) {
            plain.push_back(object);
        }
    }
    // Done only after the walk: switching off a parent earlier would make its children fail the
    // activeInHierarchy test above and drop out.
    for (engine::GameObject* object : filtered) object->SetActive(false);

    Stopwatch stopwatch;
    // Batches may already exist under this root, so only the difference is reported.
    const int batchesBefore = BatchesUnder(gameObject());
    engine::StaticBatchingUtility::Combine(plain, gameObject());
    for (auto& [key, group] : filterGroups) MergeGroup(group);
    totalTime += static_cast<float>(stopwatch.ElapsedMilliseconds() / 1000.0);
    // With 20 plain objects in 2 new batches and 6 filtered ones in 3 groups, this reports 26
    // taken and 5 made.
    SceneBakeReport::Add(static_cast<int>(plain.size() + filtered.size()),
                         BatchesUnder(gameObject()) - batchesBefore + static_cast<int>(filterGroups.size()));
}

void StaticBatchThis::MergeGroup(FilterGroup& group) {
    engine::GameObject* root = group.Root.Get();
    auto* baker = root != nullptr ? root->GetComponent<engine::MeshCombiningBaker>() : nullptr;
    if (baker == nullptr) return;
    baker->includeVertexColors = true;
    std::vector<engine::GameObject*> secondary;
    // Handles whose object no longer exists are left out.
    for (const auto& handle : group.SecondaryObjects)
        if (engine::GameObject* object = handle.Get()) secondary.push_back(object);
    baker->AddObjects(secondary, true);
    engine::GameObject* result = baker->Apply();
    if (result == nullptr) return;
    const auto* made = result->GetComponentInChildren<engine::MeshFilter>(true);
    // A first object without a mesh filter still receives the merged mesh.
    if (made != nullptr) root->GetOrAddComponent<engine::MeshFilter>()->SetSharedMesh(made->sharedMesh());
    // The merged mesh belongs to the result's placement, so the root has to take that over
    // together with the mesh.
    root->transform()->SetPositionAndRotation(result->transform()->position(), result->transform()->rotation());
    root->transform()->SetLocalScale(result->transform()->localScale());
    // Hidden first, so that the result is not drawn beside the root while its destruction is
    // pending.
    result->SetActive(false);
    engine::Object::Destroy(result);
}

void StaticBatchThis::Start() {
    if (printedResult) return;
    engine::Debug::Log("<color=red>Total processing time: " + std::to_string(totalTime) + "secs.</color>");
    printedResult = true;
}

void StaticBatchThis::Reset() {
    // The search starts at the parent and at each child, not at this object, which would find
    // itself.
    const engine::GameObject* parent = gameObject()->ParentObject();
    const StaticBatchThis* above = parent != nullptr ? parent->GetComponentInParent<StaticBatchThis>(true) : nullptr;
    const StaticBatchThis* below = nullptr;
    for (std::size_t i = 0; i < gameObject()->ChildObjectCount() && below == nullptr; ++i)
        below = gameObject()->ChildObject(i)->GetComponentInChildren<StaticBatchThis>(true);
    if (above == nullptr && below == nullptr) return;
    engine::Debug::LogError(std::string("Detected StaticBatchThisOld script nesting!") +
                            (above != nullptr ? " Script found on parent: " + above->gameObject()->name() : "") +
                            (below != nullptr ? " Script found on child: " + below->gameObject()->name() : ""));
    // The component removes itself here, so nothing may use its members afterwards.
    engine::Object::DestroyImmediate(this);
}

}  // namespace tolvan
