/*
 * Replaces many source renderers by one baked result under this object, either on Awake in the
 * game or from the authoring tools, and can undo the disabling of sources. ExecuteBaking carries
 * the work: it picks renderers by SelectionMode, bakes under a temporary parent, copies obstacles,
 * treats the sources and only then adopts the result. DisabledSources links a bake to its undoing,
 * and IsBaked steers what the ShouldShow methods offer. The list handlers keep the include and
 * exclude lists in the form that the selection code counts on.
 */
#include "render/mesh/MeshBakingComponent.h"

#include <algorithm>

#include "core/util/ExtensionMethods.h"
#include "core/util/GameObjectUtils.h"
#include "core/util/NavMeshObstacleUtilities.h"
#include "engine/app/Log.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/mesh/MeshBakingComponentV2Helper.h"
#include "render/mesh/SceneBakeReport.h"
#include "render/mesh/TolvanMeshBakeryOptions.h"

namespace tolvan {

namespace {

// Keeps the order of first appearance. The search is linear, so filling a long list takes
// quadratic time.
template <typename T>
void AppendOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <typename T>
void AppendOnce(std::vector<T*>& list, const std::vector<T*>& items) {
    for (T* item : items) AppendOnce(list, item);
}

// Gives the text "null" for an entry without a live object, so a log line can be built without a
// test.
std::string NameOrNull(const engine::Handle<engine::GameObject>& entry) {
    const engine::GameObject* object = entry.Get();
    return object != nullptr ? object->name() : std::string("null");
}

// `part` must not be empty: an empty one is found at 0 every time and the loop would not end. Each
// search starts afresh, so a match formed by an erase goes too: removing "ab" from "aabb" leaves
// "ab", then nothing.
void EraseAll(std::string& text, std::string_view part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
}

// A new object at the root of `like`'s scene (which, while that scene loads, is not the
// active one), with `like`'s world pose and local scale.
engine::GameObject* NewRootLike(const std::string& name, const engine::Transform* like) {
    engine::GameObject* object = engine::GameObject::Create(name);
    engine::SceneManager::MoveGameObjectToScene(object, like->gameObject()->scene());
    object->transform()->SetPositionAndRotation(like->position(), like->rotation());
    object->transform()->SetLocalScale(like->localScale());
    return object;
}

}  // namespace

// The quoted names are given apart from the members, so renaming a member in code leaves its
// registered name as it is.
void MeshBakingComponent::RegisterType() {
    engine::TypeRegistry::Register<MeshBakingComponent>("Tolvan.MeshBakingComponent")
        .Base<engine::Component>()
        .Field("oldGameObjectAmount", &MeshBakingComponent::oldGameObjectAmount)
        .Field("IsBaked", &MeshBakingComponent::IsBaked)
        .Field("IsRuntimeBakingEnabled", &MeshBakingComponent::IsRuntimeBakingEnabled)
        .Field("LastMeshBakingSavePath", &MeshBakingComponent::LastMeshBakingSavePath)
        .Field("BakingSourcePrefabName", &MeshBakingComponent::BakingSourcePrefabName)
        .Field("DisabledSources", &MeshBakingComponent::DisabledSources)
        .Field("BakedObjectsRoot", &MeshBakingComponent::BakedObjectsRoot)
        .Field("BakingMode", &MeshBakingComponent::BakingMode)
        .Field("SelectionMode", &MeshBakingComponent::SelectionMode)
        .Field("SourcesTreatment", &MeshBakingComponent::SourcesTreatment)
        .Field("NavMeshObstaclesTreatment", &MeshBakingComponent::NavMeshObstaclesTreatment)
        .Field("Comment", &MeshBakingComponent::Comment)
        .Field("GameObjectsToInclude", &MeshBakingComponent::GameObjectsToInclude)
        .Field("GameObjectsToExclude", &MeshBakingComponent::GameObjectsToExclude);
}

void MeshBakingComponent::Awake() {
    if (BakingMode == MeshBakingMode::RuntimeBake && IsRuntimeBakingEnabled) ExecuteBaking(MeshBakingMode::RuntimeBake);
}

// Resolves the selection to a list without repeats. An empty or dead entry in either list is
// passed over.
std::vector<engine::Renderer*> MeshBakingComponent::RenderersToBake() const {
    std::vector<engine::Renderer*> renderers;
    switch (SelectionMode) {
        case MeshBakingSelectionMode::BakeSelectedGameObjects:
            // A selected object may lie under another selected one; AppendOnce then keeps the
            // shared renderers from being baked twice.
            for (const auto& entry : GameObjectsToInclude)
                if (const engine::GameObject* object = entry.Get())
                    AppendOnce(renderers, object->GetComponentsInChildren<engine::Renderer>(false));
            return renderers;
        case MeshBakingSelectionMode::BakeAllChildren:
            renderers = gameObject()->GetComponentsInChildren<engine::Renderer>(false);
            for (const auto& entry : GameObjectsToExclude) {
                const engine::GameObject* excluded = entry.Get();
                if (excluded == nullptr) continue;
                // Passes true where the gathering above passes false, and erasing a renderer that
                // was not gathered does nothing.
                for (engine::Renderer* renderer : excluded->GetComponentsInChildren<engine::Renderer>(true))
                    std::erase(renderers, renderer);
            }
            return renderers;
    }
    // Reached only when SelectionMode holds a value outside the two cases, which an integer-backed
    // setting can; the caller then gets an empty list.
    engine::Debug::LogError("Selection mode " + std::to_string(static_cast<int32_t>(SelectionMode)) +
                            " not implemented!");
    return {};
}

void MeshBakingComponent::DestroyWith(MeshBakingMode bakingMode, engine::GameObject* object) const {
    if (bakingMode == MeshBakingMode::RuntimeBake) engine::Object::Destroy(object);
    else engine::Object::DestroyImmediate(object);
}

// Works by the mode passed in, not by the BakingMode field. Returns false without touching the
// sources or IsBaked when the helper gives no result.
bool MeshBakingComponent::ExecuteBaking(MeshBakingMode bakingMode) {
    const std::vector<engine::Renderer*> renderers = RenderersToBake();
    // A temporary root with this object's pose, kept outside its children so that treating the
    // sources below does not sweep it up.
    engine::GameObject* bakeParent = NewRootLike(gameObject()->name() + " (Bake Parent)", transform());
    TolvanMeshBakeryOptions options;
    if (bakingMode == MeshBakingMode::RuntimeBake) {
        BakedObjectsRoot = MeshBakingComponentV2Helper::RuntimeBake(renderers, bakeParent, options);
    } else {
        // SavePath goes in with the last path and is read back after the bake, so the next one
        // starts from what the helper left there.
        options.SavePath = LastMeshBakingSavePath;
        BakedObjectsRoot = MeshBakingComponentV2Helper::PreBake(renderers, bakeParent, gameObject()->name(), options);
        LastMeshBakingSavePath = options.SavePath;
    }
    if (!BakedObjectsRoot) {
        engine::Object::DestroyImmediate(bakeParent);
        engine::Debug::LogError("Baking failed.");
        return false;
    }
    // Must come before TreatSources: once the children are archived, a search under this object
    // would no longer find their obstacles.
    if (NavMeshObstaclesTreatment == MeshBakingNavMeshObstaclesTreatment::IncludeInBakingOutput)
        GatherNavMeshObstacles(bakeParent);
    TreatSources(bakingMode);
    // Adopted only after the sources are treated. As a child of this object any earlier, the
    // result would itself be archived or disabled with them. It also has to leave bakeParent
    // before that is destroyed.
    BakedObjectsRoot->transform()->SetParent(transform(), true);
    DestroyWith(bakingMode, bakeParent);
    IsBaked = BakedObjectsRoot.Exists();
    // Only a runtime bake changes what the loaded scene draws.
    if (IsBaked && bakingMode == MeshBakingMode::RuntimeBake) {
        // Some sources may be destroyed by now, so `renderers` is used for its count alone and its
        // pointers are not followed.
        SceneBakeReport::Add(static_cast<int>(renderers.size()),
                             static_cast<int>(BakedObjectsRoot->GetComponentsInChildren<engine::Renderer>(true).size()));
    }
    return IsBaked;
}

// Copies each obstacle onto an object of its own, so the copies no longer depend on the sources.
// They end up under the baked root, and ExecuteUnbaking removes them along with it.
void MeshBakingComponent::GatherNavMeshObstacles(engine::GameObject* bakeParent) const {
    std::vector<engine::NavMeshObstacle*> obstacles;
    if (SelectionMode == MeshBakingSelectionMode::BakeSelectedGameObjects) {
        for (const auto& entry : GameObjectsToInclude)
            if (const engine::GameObject* object = entry.Get())
                AppendOnce(obstacles, object->GetComponentsInChildren<engine::NavMeshObstacle>(false));
    } else {
        AppendOnce(obstacles, gameObject()->GetComponentsInChildren<engine::NavMeshObstacle>(false));
    }
    // Leaves no empty node in the result when there is nothing to copy.
    if (obstacles.empty()) return;
    engine::GameObject* node = engine::GameObject::Create("NavMeshObstacles");
    node->transform()->SetPositionAndRotation(bakeParent->transform()->position(), bakeParent->transform()->rotation());
    for (const engine::NavMeshObstacle* source : obstacles) {
        const engine::Transform* from = source->transform();
        engine::GameObject* child =
            ExtensionMethods::CreateEmptyChild(node, "NavMeshObstacle (" + source->gameObject()->name() + ")");
        child->transform()->SetPositionAndRotation(from->position(), from->rotation());
        // The node above has no scale set on it, so the source's world scale can serve as the
        // local one: a source scaled 1.5 under a parent scaled 2 gets 3 here.
        child->transform()->SetLocalScale(from->lossyScale());
        NavMeshObstacleUtilities::CopyValuesFrom(child->AddComponent<engine::NavMeshObstacle>(), source);
    }
    // Done last, with the world pose kept, so the copies stay where their sources stood whatever
    // the baked root's own transform is.
    node->transform()->SetParent(BakedObjectsRoot->transform(), true);
}

// SourcesTreatment counts only when all children are baked. For selected objects the mode decides:
// a runtime bake destroys them, any other disables them and records them for ExecuteUnbaking.
void MeshBakingComponent::TreatSources(MeshBakingMode bakingMode) {
    if (SelectionMode == MeshBakingSelectionMode::BakeAllChildren) {
        if (SourcesTreatment == MeshBakingSourcesTreatment::MoveIntoArchive) {
            ArchiveChildren();
        } else if (SourcesTreatment == MeshBakingSourcesTreatment::Disable) {
            // Lists the children first, so the loop that changes them does not depend on the live
            // child list.
            std::vector<engine::GameObject*> children;
            for (std::size_t i = 0; i < gameObject()->ChildObjectCount(); ++i) children.push_back(gameObject()->ChildObject(i));
            for (engine::GameObject* child : children)
                if (!IsExcluded(child)) DisableSource(child);
        }
        return;
    }
    if (SelectionMode != MeshBakingSelectionMode::BakeSelectedGameObjects) return;
    for (const auto& entry : GameObjectsToInclude) {
        // Resolved anew on each turn, so an entry whose object is already gone by then is skipped.
        engine::GameObject* object = entry.Get();
        if (object == nullptr) continue;
        if (bakingMode == MeshBakingMode::RuntimeBake) DestroyWith(bakingMode, object);
        else DisableSource(object);
    }
}

// The obstacles are switched off while their objects move, so the navigation does not
// carve them out and back in at every step.
void MeshBakingComponent::ArchiveChildren() {
    std::vector<engine::NavMeshObstacle*> switchedOff;
    for (engine::NavMeshObstacle* obstacle : gameObject()->GetComponentsInChildren<engine::NavMeshObstacle>(true)) {
        // Only obstacles that were enabled are noted, so one that was off before the move stays
        // off after it.
        if (!obstacle->enabled()) continue;
        obstacle->SetEnabled(false);
        switchedOff.push_back(obstacle);
    }
    engine::GameObject* archive = NewRootLike("Archive node", transform());
    // Counts down because each move takes a child out of this object: the indices still to come
    // stay valid, while counting up would skip every second child. Children A, B, C therefore
    // arrive in the archive as C, B, A.
    for (std::size_t i = gameObject()->ChildObjectCount(); i-- > 0;) {
        engine::GameObject* child = gameObject()->ChildObject(i);
        if (IsExcluded(child)) continue;
        child->transform()->SetParent(archive->transform(), true);
        child->transform()->SetAsLastSibling();
    }
    for (engine::NavMeshObstacle* obstacle : switchedOff) obstacle->SetEnabled(true);
}

// Matches the listed object itself and not what lies below it. That suffices because the callers
// pass direct children, and OnGameObjectToExcludeListChanged admits nothing else to the list.
bool MeshBakingComponent::IsExcluded(const engine::GameObject* object) const {
    return std::any_of(GameObjectsToExclude.begin(), GameObjectsToExclude.end(),
                       [&](const auto& entry) { return entry.Get() == object; });
}

// The counterpart of the loop in ExecuteUnbaking: the state, the name suffix and the
// DisabledSources entry have to change together, or a source could not be restored fully.
void MeshBakingComponent::DisableSource(engine::GameObject* source) {
    if (source == nullptr) return;
    source->SetActive(false);
    source->SetName(source->name() + BakingSourceNameAddon);
    DisabledSources.emplace_back(source);
}

// Restores from DisabledSources alone, so only what DisableSource recorded comes back. Sources
// destroyed since then are skipped, and the method always returns true.
bool MeshBakingComponent::ExecuteUnbaking() {
    engine::Debug::Log("Disabled sources: " + std::to_string(DisabledSources.size()));
    for (const auto& entry : DisabledSources) {
        engine::GameObject* source = entry.Get();
        if (source == nullptr) continue;
        source->SetActive(true);
        std::string name = source->name();
        // Removes every occurrence, so a source that was disabled twice and carries the suffix
        // twice still gets its own name back.
        EraseAll(name, BakingSourceNameAddon);
        source->SetName(std::move(name));
    }
    DisabledSources.clear();
    IsBaked = false;
    if (engine::GameObject* baked = BakedObjectsRoot.Get()) engine::Object::DestroyImmediate(baked);
    return true;
}

// Follows the same include and exclude rules as RenderersToBake, but yields whole objects and asks
// for the subtrees with true.
std::vector<engine::GameObject*> MeshBakingComponent::GetAllSourceGameObjects() const {
    std::vector<engine::GameObject*> sources;
    if (SelectionMode == MeshBakingSelectionMode::BakeSelectedGameObjects) {
        for (const auto& entry : GameObjectsToInclude)
            if (const engine::GameObject* object = entry.Get()) AppendOnce(sources, object->SubtreePreOrder(true));
        return sources;
    }
    // The excluded subtrees are laid out in full first, because the walk below meets their
    // descendants one by one and has to drop each of them.
    std::vector<engine::GameObject*> excluded;
    for (const auto& entry : GameObjectsToExclude)
        if (const engine::GameObject* object = entry.Get()) AppendOnce(excluded, object->SubtreePreOrder(true));
    for (engine::GameObject* object : gameObject()->SubtreePreOrder(true))
        if (std::find(excluded.begin(), excluded.end(), object) == excluded.end()) AppendOnce(sources, object);
    return sources;
}

// Works from the leaves up. A listed node returns at once, which spares its whole subtree, and
// each ancestor up to `node` then stays because it still has a child. With children A and B and A
// listed, B goes, while `node` remains with a count of 1.
void MeshBakingComponent::DestroyAllGameObjectsExcept(engine::GameObject* node,
                                                      const std::vector<engine::GameObject*>& excludeList) {
    if (node == nullptr || std::find(excludeList.begin(), excludeList.end(), node) != excludeList.end()) return;
    // Runs backwards since a call may destroy the child it is given. The check inside covers the
    // case where more than one child went in that call.
    for (std::size_t i = node->ChildObjectCount(); i-- > 0;) {
        if (i < node->ChildObjectCount()) DestroyAllGameObjectsExcept(node->ChildObject(i), excludeList);
    }
    const std::size_t left = node->ChildObjectCount();
    if (left == 0) engine::Object::DestroyImmediate(node);
    else engine::Debug::Log("Keep " + node->name() + " with child count: " + std::to_string(left));
}

// Blanks each repeat and keeps its slot, so the length stays the same: A, B, A becomes A, B,
// empty. Repeated empty entries are no duplicates to report.
void MeshBakingComponent::OnGameObjectToBakeListChanged() {
    std::vector<engine::Handle<engine::GameObject>> corrected;
    // Points into GameObjectsToInclude, so it must be used before that list is replaced at the
    // end.
    const engine::Handle<engine::GameObject>* firstDuplicate = nullptr;
    for (const auto& entry : GameObjectsToInclude) {
        const bool seen = std::find(corrected.begin(), corrected.end(), entry) != corrected.end();
        if (seen && entry.Exists() && firstDuplicate == nullptr) firstDuplicate = &entry;
        corrected.push_back(seen ? engine::Handle<engine::GameObject>() : entry);
    }
    // Without a duplicate the list stays untouched and only its size is noted, for telling growth
    // from an edit next time. Going from 2 entries to 3 with a repeat is corrected silently; a
    // repeat while the size stays 3 is warned about.
    if (firstDuplicate == nullptr) {
        oldGameObjectAmount = static_cast<int32_t>(GameObjectsToInclude.size());
        return;
    }
    // A list that just grew copied its last entry: the designer is about to pick another.
    if (static_cast<int32_t>(GameObjectsToInclude.size()) == oldGameObjectAmount) {
        engine::Debug::LogWarning("MeshBaking: Removing duplicate gameobject \"" + NameOrNull(*firstDuplicate) +
                                  "\" from baking list.");
    }
    GameObjectsToInclude = std::move(corrected);
    oldGameObjectAmount = static_cast<int32_t>(GameObjectsToInclude.size());
}

// Clears an entry that is not a direct child but keeps its slot. IsExcluded relies on this, as it
// compares direct children only.
void MeshBakingComponent::OnGameObjectToExcludeListChanged() {
    for (auto& entry : GameObjectsToExclude)
        if (!GameObjectUtils::IsImmediateChildOf(entry.Get(), gameObject())) entry = nullptr;
}

// Does not run the procedure it is given: it logs the description and returns false.
bool MeshBakingComponent::ApplyOverridesAndExecuteRemoteInCorrespondingPrefabComponent(
    const std::function<bool()>& /*func*/, const std::string& procedureDescriptionText) {
    engine::Debug::LogError("MeshBaking: \"" + procedureDescriptionText + "\" needs the authoring tools' prefab stage");
    return false;
}

bool MeshBakingComponent::ShouldShowSourcesTreatment() const {
    return !IsBaked && BakingMode == MeshBakingMode::PreBake &&
           SelectionMode == MeshBakingSelectionMode::BakeAllChildren;
}

// Not a pure query: each call also rewrites the registered Comment field from the current modes,
// even when the answer is false. Modes it does not know clear the text.
bool MeshBakingComponent::ShouldShowComment() {
    const bool allChildren = SelectionMode == MeshBakingSelectionMode::BakeAllChildren;
    const bool selected = SelectionMode == MeshBakingSelectionMode::BakeSelectedGameObjects;
    if (BakingMode == MeshBakingMode::RuntimeBake) Comment = "Sources will be destroyed at runtime.";
    else if (BakingMode == MeshBakingMode::PreBake && selected) Comment = "Sources will be disabled";
    else if (BakingMode == MeshBakingMode::PreBake && allChildren) Comment = "Sources will be archived";
    else Comment.clear();
    return !IsBaked && (BakingMode == MeshBakingMode::RuntimeBake ||
                        (BakingMode == MeshBakingMode::PreBake && (selected || allChildren)));
}

bool MeshBakingComponent::ShouldShowGameObjectsToBake() const {
    return !IsBaked && SelectionMode == MeshBakingSelectionMode::BakeSelectedGameObjects;
}

bool MeshBakingComponent::ShouldShowGameObjectsToExclude() const {
    return !IsBaked && SelectionMode == MeshBakingSelectionMode::BakeAllChildren;
}

// The list plays no part in the answer. It is false only for an unbaked component that pre-bakes
// selected objects.
bool MeshBakingComponent::SourcesWontBeAddedToAssetBundles(
    const std::vector<engine::Handle<engine::GameObject>>& /*bakeList*/) const {
    return IsBaked || !(BakingMode == MeshBakingMode::PreBake &&
                        SelectionMode == MeshBakingSelectionMode::BakeSelectedGameObjects);
}

bool MeshBakingComponent::ShouldShowBakeButton() const { return !IsBaked && BakingMode == MeshBakingMode::PreBake; }

// Together with the next method this gives exactly one true answer in RuntimeBake mode and none in
// any other. Neither looks at IsBaked, unlike the methods above.
bool MeshBakingComponent::ShouldShowRuntimeBakingEnabledButton() const {
    return IsRuntimeBakingEnabled && BakingMode == MeshBakingMode::RuntimeBake;
}

bool MeshBakingComponent::ShouldShowRuntimeBakingDisabledButton() const {
    return !IsRuntimeBakingEnabled && BakingMode == MeshBakingMode::RuntimeBake;
}

}  // namespace tolvan
