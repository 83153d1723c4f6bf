#include "engine/scene/internal/World.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <typeinfo>
#include <nlohmann/json.hpp>

#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCast.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/internal/CloseUpHoles.h"
#include "engine/scene/internal/PrefetchBytes.h"
#include "engine/time/Time.h"

namespace tolvan::engine {

namespace {

// Runs one callback of game code; an exception is logged and the engine goes on.
template <typename F>
void Guard(F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Debug::LogException(error);
    } catch (...) {
        Debug::LogError("A component callback threw something that is not a std::exception");
    }
}

bool Alive(ObjectId id) { return detail::LookupObject(id) != nullptr; }

GameObject* ObjectOf(ObjectId id) { return static_cast<GameObject*>(detail::LookupObject(id)); }

// The woken, enabled components of a parent whose list of children changed.
void NotifyChildrenChanged(const Transform* parent) {
    if (parent == nullptr || !parent->IsAlive()) return;
    std::vector<Handle<Component>> listeners;
    for (const auto& c : parent->gameObject()->components()) {
        if (c->isActiveAndEnabled()) listeners.emplace_back(c.get());
    }
    for (const Handle<Component>& listener : listeners) {
        if (Component* c = listener.Get(); c != nullptr && c->isActiveAndEnabled()) {
            Guard([c] { c->OnTransformChildrenChanged(); });
        }
    }
}

}  // namespace

World& World::Create() {
    static World world;
    instance_ = &world;
    return world;
}

World::World() {
    persistent_.handle = 1;
    persistent_.name = "DontDestroyOnLoad";
    persistent_.persistent = true;
}

// --- identity -------------------------------------------------------------------------------

void World::Register(Object* object) {
    auto& slots = detail::objectSlots;
    std::uint32_t index;
    if (freeSlot_ != 0) {
        index = freeSlot_;
        freeSlot_ = slots[index].nextFree;
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = object;
    object->id_ = ObjectId{index, slots[index].generation};
    object->instanceId_ = nextInstanceId_++;
}

void World::Unregister(Object* object) {
    auto& slots = detail::objectSlots;
    const ObjectId id = object->id_;
    if (id.IsNull() || id.index >= slots.size() || slots[id.index].object != object) return;
    detail::ObjectSlot& slot = slots[id.index];
    slot.object = nullptr;
    if (++slot.generation == 0) slot.generation = 1;
    slot.nextFree = freeSlot_;
    freeSlot_ = id.index;
    object->id_ = {};
}

// --- creation -------------------------------------------------------------------------------

GameObject* World::CreateObject(std::string name, const TypeInfo* transformType, Transform* parent, bool building,
                                int sceneHandle) {
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* object = owned.get();
    object->name_ = std::move(name);
    object->building_ = building;
    if (objectHoles_ * 2 > objects_.size()) CompactObjects();
    object->worldIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    ++objectsMade_;
    Register(object);

    Transform* transform = nullptr;
    if (transformType != nullptr) {
        void* raw = transformType->CreateRaw();
        Component* component = raw ? transformType->AsComponent(raw) : nullptr;
        transform = ObjectCast<Transform>(component);
        if (transform == nullptr && raw != nullptr) transformType->DestroyRaw(raw);
    }
    if (transform == nullptr) {
        transformType = &TypeRegistry::Of<Transform>();
        transform = new Transform();
    }
    transform->gameObject_ = object;
    transform->type_ = transformType;
    transform->isTransform_ = true;
    object->components_.emplace_back(transform);
    object->transform_ = transform;
    Register(transform);

    if (parent != nullptr && parent->IsAlive()) {
        transform->parent_ = parent;
        parent->children_.push_back(transform);
        object->sceneId_ = parent->gameObject()->sceneId_;
        if (!building && !parent->gameObject()->building_) {
            object->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
        }
    } else {
        SceneData* scene = sceneHandle != 0 ? FindScene(sceneHandle) : nullptr;
        AddRoot(transform, scene ? *scene : ActiveSceneForNewRoots());
        if (!building) object->activeInHierarchy_ = true;
    }
    return object;
}

Component* World::AttachComponent(GameObject* object, const TypeInfo& type, bool runLifecycle) {
    void* raw = type.CreateRaw();
    Component* component = raw ? type.AsComponent(raw) : nullptr;
    if (component == nullptr) {
        if (raw != nullptr) type.DestroyRaw(raw);
        Debug::LogErrorFormat("Cannot add a component of type '{}' to '{}'", type.fullName(), object->name());
        return nullptr;
    }
    component->gameObject_ = object;
    component->type_ = &type;
    object->components_.emplace_back(component);
    Register(component);
    if (runLifecycle && !object->building_ && object->activeInHierarchy_) Wake(component);
    return component;
}

void World::FinishBuild(GameObject* root) {
    std::vector<GameObject*> all = root->SubtreePreOrder(true);
    for (GameObject* object : all) object->building_ = false;
    const Transform* parent = root->transform_->parent_;
    const bool parentActive = parent == nullptr || parent->gameObject()->activeInHierarchy_;
    if (root->activeSelf_ && parentActive) ActivateSubtree(root);
}

// --- lifecycle ------------------------------------------------------------------------------

void World::Wake(Component* component) {
    if (component->awoken_) return;
    component->awoken_ = true;
    if (!component->startQueued_ && !component->started_) {
        component->startQueued_ = true;
        startQueue_.push_back(component->objectId());
    }
    const ObjectId id = component->objectId();
    Guard([&] { component->Awake(); });
    if (!Alive(id)) return;
    GameObject* object = component->gameObject_;
    if (component->enabled_ && object->activeInHierarchy_ && !component->enableCalled_ && !component->destroying_) {
        Enable(component);
    }
}

void World::Enable(Component* component) {
    component->enableCalled_ = true;
    if (!component->everEnabled_) {
        component->everEnabled_ = true;
        AddToLists(component);
    }
    Guard([&] { component->OnEnable(); });
}

void World::Disable(Component* component) {
    component->enableCalled_ = false;
    Guard([&] { component->OnDisable(); });
}

void World::ActivateSubtree(GameObject* root) {
    // Flags first (so callbacks see the final state), then the callbacks in pre-order.
    std::vector<ObjectId> order;
    auto mark = [&](auto&& self, GameObject* object) -> void {
        if (!object->activeSelf_ || object->building_) return;
        object->activeInHierarchy_ = true;
        order.push_back(object->objectId());
        for (Transform* child : object->transform_->children_) self(self, child->gameObject());
    };
    mark(mark, root);
    std::vector<ObjectId> components;
    for (ObjectId id : order) {
        GameObject* object = ObjectOf(id);
        if (object == nullptr || !object->activeInHierarchy_) continue;
        components.clear();
        for (const auto& c : object->components_)
            if (!c->isTransform_) components.push_back(c->objectId());
        for (ObjectId cid : components) {
            auto* component = static_cast<Component*>(detail::LookupObject(cid));
            if (component == nullptr || !object->activeInHierarchy_) continue;
            if (!component->awoken_) {
                Wake(component);
            } else if (component->enabled_ && !component->enableCalled_) {
                Enable(component);
            }
            if (!Alive(id)) break;
        }
    }
}

void World::DeactivateSubtree(GameObject* root) {
    Lease<ObjectId> ordered(idScratch_);
    Lease<ObjectId> attached(idScratch_);
    std::vector<ObjectId>& order = ordered.items;
    auto mark = [&](auto&& self, GameObject* object) -> void {
        if (!object->activeInHierarchy_) return;
        object->activeInHierarchy_ = false;
        order.push_back(object->objectId());
        for (Transform* child : object->transform_->children_) self(self, child->gameObject());
    };
    mark(mark, root);
    std::vector<ObjectId>& components = attached.items;
    for (ObjectId id : order) {
        GameObject* object = ObjectOf(id);
        if (object == nullptr || object->activeInHierarchy_) continue;
        components.clear();
        for (const auto& c : object->components_)
            if (!c->isTransform_) components.push_back(c->objectId());
        for (ObjectId cid : components) {
            auto* component = static_cast<Component*>(detail::LookupObject(cid));
            if (component == nullptr) continue;
            if (component->routineCount_ > 0) routines.StopAll(component);
            if (component->enableCalled_ && !object->activeInHierarchy_) Disable(component);
            if (!Alive(id)) break;
        }
    }
}

void World::SetParent(Transform* child, Transform* parent, bool worldPositionStays) {
    if (child == nullptr || !child->IsAlive()) return;
    if (parent == child->parent_) {
        // Same parent: Unity-style, it still becomes the last sibling.
        if (parent != nullptr) child->SetAsLastSibling();
        return;
    }
    if (parent != nullptr && (!parent->IsAlive() || parent->IsChildOf(child))) {
        Debug::LogErrorFormat("Cannot make '{}' a child of its own subtree", child->name());
        return;
    }
    GameObject* object = child->gameObject();
    if (object->destroying_ || (parent != nullptr && parent->gameObject()->destroying_)) {
        Debug::LogErrorFormat("Cannot change the parent of '{}' while it is being destroyed", child->name());
        return;
    }
    const Vector3 worldPosition = child->position();
    const Quaternion worldRotation = child->rotation();
    const Vector3 worldScale = child->lossyScale();
    const Handle<Transform> oldParent(child->parent_);

    if (child->parent_ != nullptr) {
        auto& siblings = child->parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), child), siblings.end());
    } else {
        RemoveRoot(child);
    }
    child->parent_ = parent;
    child->Touch();
    if (parent != nullptr) {
        parent->children_.push_back(child);
        if (parent->gameObject()->sceneId_ != object->sceneId_)
            SetSceneOfSubtree(object, parent->gameObject()->sceneId_);
    } else {
        SceneData* scene = FindScene(object->sceneId_);
        AddRoot(child, scene ? *scene : ActiveSceneForNewRoots());
    }

    if (worldPositionStays) {
        child->SetPosition(worldPosition);
        child->SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one;
        auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
        child->localScale_ = Vector3(divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                     divide(worldScale.z, parentScale.z));
        child->Touch();
    }

    if (object->building_) return;
    const bool parentActive = parent == nullptr || parent->gameObject()->activeInHierarchy_;
    const bool nowActive = object->activeSelf_ && parentActive;
    if (nowActive && !object->activeInHierarchy_) {
        ActivateSubtree(object);
    } else if (!nowActive && object->activeInHierarchy_) {
        DeactivateSubtree(object);
    }
    const Handle<Transform> newParent(parent);
    NotifyChildrenChanged(oldParent.Get());
    NotifyChildrenChanged(newParent.Get());
}

// --- per-frame lists ------------------------------------------------------------------------

void World::AddToLists(Component* component) {
    if (component->isTransform_) return;
    component->updateIndex_ = static_cast<std::int32_t>(updateList_.size());
    updateList_.push_back(component);
    component->lateUpdateIndex_ = static_cast<std::int32_t>(lateUpdateList_.size());
    lateUpdateList_.push_back(component);
    component->endOfFrameIndex_ = static_cast<std::int32_t>(endOfFrameList_.size());
    endOfFrameList_.push_back(component);
    component->willRenderIndex_ = static_cast<std::int32_t>(willRenderList_.size());
    willRenderList_.push_back(component);
}

void World::DropFromWillRender(Component* c) {
    if (c->willRenderIndex_ < 0) return;
    willRenderList_[static_cast<std::size_t>(c->willRenderIndex_)] = nullptr;
    c->willRenderIndex_ = -1;
    ++willRenderHoles_;
}

const std::vector<Component*>& World::WillRenderComponents() {
    CloseUpHoles(willRenderList_, &Component::willRenderIndex_, willRenderHoles_);
    return willRenderList_;
}

void World::DropFromUpdate(Component* c) {
    if (c->updateIndex_ < 0) return;
    updateList_[static_cast<std::size_t>(c->updateIndex_)] = nullptr;
    c->updateIndex_ = -1;
    ++updateHoles_;
}
void World::DropFromLateUpdate(Component* c) {
    if (c->lateUpdateIndex_ < 0) return;
    lateUpdateList_[static_cast<std::size_t>(c->lateUpdateIndex_)] = nullptr;
    c->lateUpdateIndex_ = -1;
    ++lateUpdateHoles_;
}
void World::DropFromEndOfFrame(Component* c) {
    if (c->endOfFrameIndex_ < 0) return;
    endOfFrameList_[static_cast<std::size_t>(c->endOfFrameIndex_)] = nullptr;
    c->endOfFrameIndex_ = -1;
    ++endOfFrameHoles_;
}

void World::RemoveFromLists(Component* c) {
    // Most components are in none of the lists (an index of -1 in each): one test for all
    // four, as a teardown asks for every component it frees.
    if ((c->updateIndex_ & c->lateUpdateIndex_ & c->endOfFrameIndex_ & c->willRenderIndex_) < 0) return;
    DropFromUpdate(c);
    DropFromLateUpdate(c);
    DropFromEndOfFrame(c);
    DropFromWillRender(c);
}

void World::RunStarts() {
    if (startQueue_.empty()) return;
    startScratch_.clear();
    startScratch_.swap(startQueue_);
    std::vector<ObjectId> waiting;
    for (ObjectId id : startScratch_) {
        auto* component = static_cast<Component*>(detail::LookupObject(id));
        if (component == nullptr || component->started_) continue;
        if (!component->enableCalled_) {
            waiting.push_back(id);
            continue;
        }
        component->started_ = true;
        component->startQueued_ = false;
        Guard([&] { component->Start(); });
    }
    if (!waiting.empty()) {
        // Those still waiting keep their place ahead of components woken meanwhile.
        waiting.insert(waiting.end(), startQueue_.begin(), startQueue_.end());
        startQueue_.swap(waiting);
    }
    startScratch_.clear();
}

void World::RunUpdates() {
    CloseUpHoles(updateList_, &Component::updateIndex_, updateHoles_);
    for (std::size_t i = 0; i < updateList_.size(); ++i) {
        Component* c = updateList_[i];
        if (c != nullptr && c->started_ && c->enableCalled_) Guard([c] { c->Update(); });
    }
}

void World::RunLateUpdates() {
    CloseUpHoles(lateUpdateList_, &Component::lateUpdateIndex_, lateUpdateHoles_);
    for (std::size_t i = 0; i < lateUpdateList_.size(); ++i) {
        Component* c = lateUpdateList_[i];
        if (c != nullptr && c->started_ && c->enableCalled_) Guard([c] { c->LateUpdate(); });
    }
}

void World::RunEndOfFrame() {
    CloseUpHoles(endOfFrameList_, &Component::endOfFrameIndex_, endOfFrameHoles_);
    for (std::size_t i = 0; i < endOfFrameList_.size(); ++i) {
        Component* c = endOfFrameList_[i];
        if (c != nullptr && c->started_ && c->enableCalled_) Guard([c] { c->OnEndOfFrame(); });
    }
}

std::vector<Handle<Component>> World::ActiveComponents() const {
    std::vector<Handle<Component>> result;
    auto walk = [&](auto&& self, const Transform* t) -> void {
        const GameObject* object = t->gameObject();
        if (!object->activeInHierarchy_) return;
        for (const auto& c : object->components_)
            if (c->enableCalled_) result.emplace_back(c.get());
        for (const Transform* child : t->children_) self(self, child);
    };
    for (const auto& scene : scenes_)
        for (const Transform* root : scene->roots) walk(walk, root);
    for (const Transform* root : persistent_.roots) walk(walk, root);
    return result;
}

// --- destruction ----------------------------------------------------------------------------

void World::RequestDestroy(Object* object, float delaySeconds) {
    if (delaySeconds > 0.0f) {
        timedDestroys_.push_back({object->objectId(), Time::timeAsDouble() + delaySeconds});
        return;
    }
    if (object->destroyRequested_) return;
    object->destroyRequested_ = true;
    deferredDestroys_.push_back(object->objectId());
    // A root is noted as leaving now, while the caller has it at hand: a large batch then
    // finds it on its scene's list without reading it again.
    const std::uint32_t index = object->objectId().index;
    if (index < rootMarks_.size() && rootMarks_[index] == kRootListed && typeid(*object) == typeid(GameObject))
        SetRootMark(index, kRootLeaving);
}

void World::RunTimedDestroys() {
    if (timedDestroys_.empty()) return;
    const double now = Time::timeAsDouble();
    std::size_t out = 0;
    for (std::size_t i = 0; i < timedDestroys_.size(); ++i) {
        const TimedDestroy entry = timedDestroys_[i];
        Object* object = detail::LookupObject(entry.id);
        if (object == nullptr) continue;
        if (entry.due <= now) {
            RequestDestroy(object, 0.0f);
        } else {
            timedDestroys_[out++] = entry;
        }
    }
    timedDestroys_.resize(out);
}

namespace {
// From this many destroys in one step (a farm's worth, not a few) the step's batch passes,
// the roots' detaching and the warm, pay for themselves.
constexpr std::size_t kLargeDestroyBatch = 64;
}  // namespace

void World::RunDeferredDestroys() {
    DetachDeferredRoots();
    // A farm's worth of destroys is warmed a few hundred trees at a time (what that many
    // trees own fits the core's own cache); a few are not worth the walk.
    constexpr std::size_t kWarmBatch = 256;
    const bool warm = deferredDestroys_.size() >= kLargeDestroyBatch;
    std::size_t warmedTo = 0;
    // Destruction callbacks may destroy more; those go in this step too.
    for (std::size_t i = 0; i < deferredDestroys_.size(); ++i) {
        if (warm && i == warmedTo) {
            warmedTo = std::min(deferredDestroys_.size(), i + kWarmBatch);
            WarmDeferredDestroys(i, warmedTo);
        }
        if (Object* object = detail::LookupObject(deferredDestroys_[i])) DestroyNow(object);
    }
    deferredDestroys_.clear();
    if (objectHoles_ * 2 > objects_.size()) CompactObjects();
    // A detached root that outlived the batch goes back to the end of its scene's list
    // rather than out of every list.
    for (ObjectId id : detachedRoots_) {
        if (rootMarks_[id.index] != kRootDetached) continue;
        // Cleared even for a root freed some other way, so no later object in its slot
        // reads as detached.
        SetRootMark(id.index, kNotRoot);
        GameObject* kept = ObjectOf(id);
        if (kept == nullptr) continue;
        if (SceneData* scene = FindScene(kept->sceneId_)) ListRoot(kept->transform_, *scene, kRootListed);
    }
    detachedRoots_.clear();
}

namespace {
// The front of every component, asked for by its address alone: its size is in its type,
// and reading that would wait for the component's first line, the wait the warm is there to
// overlap. It holds what a destruction reads of most; past a small one come the next blocks
// of its size, which are the next trees' components.
constexpr std::size_t kComponentBytesAhead = 256;
using ComponentPtr = GameObject::ComponentList::value_type;
}  // namespace

void World::WarmDeferredDestroys(std::size_t from, std::size_t to) {
    // The destroy walk goes tree by tree, and in each from an object to its component list,
    // its components, its transform, its children, in turn: each a miss on a farm too large
    // for the caches, waited for one after another. Here the trees of a batch are walked
    // level by level, each step for the whole level at once, so the misses of a level
    // overlap. Only reads: every object is live now (none of the batch is destroyed yet) and
    // is looked up again when its destruction comes.
    std::vector<Object*>& roots = warmRoots_;
    std::vector<GameObject*>& level = warmLevel_;
    std::vector<GameObject*>& next = warmNextLevel_;
    roots.clear();
    level.clear();
    for (std::size_t i = from; i < to; ++i) detail::PrefetchSlot(deferredDestroys_[i]);
    for (std::size_t i = from; i < to; ++i) {
        if (Object* object = detail::LookupObject(deferredDestroys_[i])) {
            __builtin_prefetch(object);
            roots.push_back(object);
        }
    }
    // A component destroyed by itself leaves its object living: nothing of it to warm.
    for (Object* object : roots)
        if (typeid(*object) == typeid(GameObject)) level.push_back(static_cast<GameObject*>(object));
    while (!level.empty()) {
        for (GameObject* object : level) PrefetchBytes(object, sizeof(GameObject));
        for (GameObject* object : level) {
            PrefetchBytes(object->components_.data(), object->components_.size() * sizeof(ComponentPtr));
            if (object->transform_ != nullptr) PrefetchBytes(object->transform_, sizeof(Transform));
        }
        for (GameObject* object : level) {
            for (const ComponentPtr& c : object->components_) PrefetchBytes(c.get(), kComponentBytesAhead);
            if (object->transform_ == nullptr) continue;
            const Transform::ChildList& children = object->transform_->children_;
            PrefetchBytes(children.data(), children.size() * sizeof(Transform*));
        }
        next.clear();
        for (GameObject* object : level) {
            if (object->transform_ == nullptr) continue;
            for (Transform* child : object->transform_->children_) {
                __builtin_prefetch(child->gameObject_);
                next.push_back(child->gameObject_);
            }
        }
        level.swap(next);
    }
}

void World::DetachDeferredRoots() {
    // A few destroys cost little either way; a farm's worth would cost the list's length each.
    if (leavingCount_ < kLargeDestroyBatch) return;
    detachedRoots_.reserve(detachedRoots_.size() + leavingCount_);
    auto take = [&](SceneData& scene) {
        std::vector<Transform*>& roots = scene.roots;
        std::vector<ObjectId>& ids = scene.rootIds;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const ObjectId id = ids[i];
            if (rootMarks_[id.index] != kRootLeaving) {
                roots[kept] = roots[i];
                ids[kept] = id;
                ++kept;
                continue;
            }
            SetRootMark(id.index, kRootDetached);
            detachedRoots_.push_back(id);
        }
        roots.resize(kept);
        ids.resize(kept);
    };
    for (const auto& scene : scenes_) take(*scene);
    take(persistent_);
}

void World::SetRootMark(std::uint32_t index, RootMark mark) {
    if (index >= rootMarks_.size()) rootMarks_.resize(std::max<std::size_t>(index + 1, detail::objectSlots.size()), kNotRoot);
    std::uint8_t& at = rootMarks_[index];
    if (at == kRootLeaving) --leavingCount_;
    if (at == kRootDetached) --detachedCount_;
    if (mark == kRootLeaving) ++leavingCount_;
    if (mark == kRootDetached) ++detachedCount_;
    at = mark;
}

void World::DestroyNow(Object* object) {
    if (typeid(*object) == typeid(GameObject)) {
        DestroyGameObject(static_cast<GameObject*>(object));
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        if (component->isTransform_) {
            Debug::LogErrorFormat("Destroying the transform component of '{}' is not allowed; destroy the object",
                                  component->name());
            component->destroyRequested_ = false;
            return;
        }
        DestroyComponent(component);
    }
}

void World::DestroyComponent(Component* component) {
    if (component->destroying_) return;
    component->destroying_ = true;
    component->destroyRequested_ = true;
    const ObjectId id = component->objectId();
    if (component->routineCount_ > 0) routines.StopAll(component);
    if (component->enableCalled_) Disable(component);
    if (!Alive(id)) return;
    if (component->awoken_) Guard([&] { component->OnDestroy(); });
    if (!Alive(id)) return;
    if (component->routineCount_ > 0) routines.StopAll(component);
    RemoveFromLists(component);
    GameObject* object = component->gameObject_;
    auto& list = object->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == component) {
            list.erase(it);  // frees the component; its slot reads destroyed from here on
            break;
        }
    }
}

bool World::QuietAtDestruction(const Component& component) {
    if (component.routineCount_ > 0) return false;
    return component.isTransform_ || (component.type_ != nullptr && component.type_->quietAtDestruction());
}

void World::DestroyGameObject(GameObject* root) {
    if (root->destroying_) return;
    // Leased lists: a farm's teardown destroys each of its objects through here.
    Lease<DoomedObject> subtree(subtreeScratch_);
    Lease<ObjectId> attached(idScratch_);
    std::vector<DoomedObject>& doomed = subtree.items;
    std::vector<ObjectId>& components = attached.items;
    // One walk marks the tree, takes it out of the active part of the hierarchy (all of it
    // is active below an active root, up to the first inactive object) and notes the
    // components owed a callback, so each object and its lists are read once, in order, and
    // the callbacks below only look them up.
    auto mark = [&](auto&& self, GameObject* object) -> void {
        object->destroying_ = true;
        object->destroyRequested_ = true;
        const bool deactivated = object->activeInHierarchy_;
        object->activeInHierarchy_ = false;
        const auto first = static_cast<std::uint32_t>(components.size());
        for (const auto& c : object->components_) {
            // Most of a farm's components (transforms, meshes, renderers) have no callback to
            // get and no routine to stop: their flags are set here, with the object's, and
            // the passes below never look them up.
            if (QuietAtDestruction(*c)) {
                c->destroying_ = true;
                if (!c->isTransform_) c->enableCalled_ = false;
                continue;
            }
            components.push_back(c->objectId());
        }
        doomed.push_back({object->objectId(), first, static_cast<std::uint32_t>(components.size()) - first,
                          deactivated});
        for (Transform* child : object->transform_->children_) self(self, child->gameObject());
    };
    mark(mark, root);
    const std::uint64_t madeBeforeCallbacks = objectsMade_;
    auto componentAt = [&](const DoomedObject& entry, std::uint32_t i) {
        return static_cast<Component*>(detail::LookupObject(components[entry.firstComponent + i]));
    };
    // Every OnDisable of the tree first, in pre-order, as a deactivation runs them.
    if (doomed.front().deactivated) {
        for (const DoomedObject& entry : doomed) {
            if (!entry.deactivated) continue;
            GameObject* object = ObjectOf(entry.object);
            if (object == nullptr || object->activeInHierarchy_) continue;
            for (std::uint32_t i = 0; i < entry.componentCount; ++i) {
                Component* component = componentAt(entry, i);
                if (component == nullptr || component->isTransform_) continue;
                if (component->routineCount_ > 0) routines.StopAll(component);
                if (component->enableCalled_ && !object->activeInHierarchy_) Disable(component);
                if (!Alive(entry.object)) break;
            }
        }
    }
    // Then every OnDestroy, in the same order.
    for (const DoomedObject& entry : doomed) {
        if (!Alive(entry.object)) continue;
        for (std::uint32_t i = 0; i < entry.componentCount; ++i) {
            Component* component = componentAt(entry, i);
            if (component == nullptr) continue;
            component->destroying_ = true;
            if (component->routineCount_ > 0) routines.StopAll(component);
            if (component->awoken_ && !component->isTransform_) Guard([&] { component->OnDestroy(); });
        }
    }
    GameObject* liveRoot = ObjectOf(doomed.front().object);
    if (liveRoot == nullptr) return;
    Transform* t = liveRoot->transform_;
    if (t->parent_ != nullptr) {
        auto& siblings = t->parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), t), siblings.end());
        t->parent_ = nullptr;
    } else {
        RemoveRoot(t);
    }
    // Objects its callbacks created under it (never woken: it was already inactive) go too.
    auto added = [&](auto&& self, GameObject* object) -> void {
        if (!object->destroying_) doomed.push_back({object->objectId(), 0, 0, false});
        for (Transform* child : object->transform_->children_) self(self, child->gameObject());
    };
    if (objectsMade_ != madeBeforeCallbacks) added(added, liveRoot);
    // Children first, so no freed object is ever reachable from a live one.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        if (GameObject* object = ObjectOf(it->object)) FreeGameObject(object);
    }
}

void World::FreeGameObject(GameObject* object) {
    for (const auto& c : object->components_) {
        if (c->routineCount_ > 0) routines.StopAll(c.get());
        RemoveFromLists(c.get());
    }
    // The object leaves a hole rather than taking the last one's place: that one is another
    // cold object to write to, and a farm's teardown frees a hundred thousand.
    std::unique_ptr<GameObject> owned = std::move(objects_[object->worldIndex_]);
    ++objectHoles_;
    while (!objects_.empty() && objects_.back() == nullptr) {
        objects_.pop_back();
        --objectHoles_;
    }
    owned.reset();
}

void World::CompactObjects() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if (objects_[i] == nullptr) continue;
        objects_[i]->worldIndex_ = kept;
        if (i != kept) objects_[kept] = std::move(objects_[i]);
        ++kept;
    }
    objects_.resize(kept);
    objectHoles_ = 0;
}

void World::DontDestroyOnLoad(GameObject* object) {
    Transform* t = object->transform_;
    if (t->parent_ != nullptr) {
        Debug::LogWarning("DontDestroyOnLoad only works for root game objects or components on root game objects.");
        return;
    }
    if (object->sceneId_ == persistent_.handle) return;
    RemoveRoot(t);
    AddRoot(t, persistent_);
    SetSceneOfSubtree(object, persistent_.handle);
}

// --- scenes ---------------------------------------------------------------------------------

World::SceneData* World::FindScene(int handle) {
    if (handle == persistent_.handle) return &persistent_;
    for (auto& scene : scenes_)
        if (scene->handle == handle) return scene.get();
    return nullptr;
}

World::SceneData& World::CreateSceneData(std::string name) {
    auto scene = std::make_unique<SceneData>();
    scene->handle = nextSceneHandle_++;
    scene->name = std::move(name);
    scenes_.push_back(std::move(scene));
    return *scenes_.back();
}

World::SceneData& World::ActiveSceneForNewRoots() {
    if (SceneData* scene = FindScene(activeScene); scene != nullptr && !scene->persistent) return *scene;
    if (!scenes_.empty()) {
        activeScene = scenes_.front()->handle;
        return *scenes_.front();
    }
    // Something is created before any scene exists: it gets one, as the engine always has.
    SceneData& scene = CreateSceneData("Untitled");
    activeScene = scene.handle;
    return scene;
}

void World::RemoveRoot(Transform* root) {
    const GameObject* object = root->gameObject();
    const std::uint32_t index = object->objectId().index;
    // A root DetachDeferredRoots took is on no list any more.
    const bool detached = detachedCount_ != 0 && index < rootMarks_.size() && rootMarks_[index] == kRootDetached;
    if (index < rootMarks_.size() && rootMarks_[index] != kNotRoot) SetRootMark(index, kNotRoot);
    if (detached) return;
    SceneData* scene = FindScene(object->sceneId_);
    if (scene == nullptr) return;
    auto& roots = scene->roots;
    const auto it = std::find(roots.begin(), roots.end(), root);
    if (it == roots.end()) return;
    scene->rootIds.erase(scene->rootIds.begin() + (it - roots.begin()));
    roots.erase(it);
}

void World::AddRoot(Transform* root, SceneData& scene, int index) {
    GameObject* object = root->gameObject();
    if (index < 0 || index >= static_cast<int>(scene.roots.size())) {
        scene.roots.push_back(root);
        scene.rootIds.push_back(object->objectId());
    } else {
        scene.roots.insert(scene.roots.begin() + index, root);
        scene.rootIds.insert(scene.rootIds.begin() + index, object->objectId());
    }
    // One moved after its destruction was asked for still leaves with its batch.
    const bool leaving = object->destroyRequested_ && !object->destroying_;
    SetRootMark(object->objectId().index, leaving ? kRootLeaving : kRootListed);
    if (object->sceneId_ != scene.handle) SetSceneOfSubtree(object, scene.handle);
}

void World::ListRoot(Transform* root, SceneData& scene, RootMark mark) {
    scene.roots.push_back(root);
    scene.rootIds.push_back(root->gameObject()->objectId());
    SetRootMark(root->gameObject()->objectId().index, mark);
}

void World::SetRootIndex(Transform* root, int index) {
    SceneData* scene = FindScene(root->gameObject()->sceneId_);
    if (scene == nullptr) return;
    auto& roots = scene->roots;
    const auto it = std::find(roots.begin(), roots.end(), root);
    if (it == roots.end()) return;
    const auto from = it - roots.begin();
    const ObjectId id = scene->rootIds[static_cast<std::size_t>(from)];
    roots.erase(it);
    scene->rootIds.erase(scene->rootIds.begin() + from);
    const auto to = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(roots.size()));
    roots.insert(roots.begin() + to, root);
    scene->rootIds.insert(scene->rootIds.begin() + to, id);
}

void World::SetSceneOfSubtree(GameObject* object, int sceneHandle) {
    object->sceneId_ = sceneHandle;
    for (Transform* child : object->transform_->children_) SetSceneOfSubtree(child->gameObject(), sceneHandle);
}

void World::DestroyRootsOf(SceneData& scene) {
    // The list is taken whole first: removing each root from it as it goes would scan the
    // list once a root, and a large farm would take minutes to leave.
    // The ids kept beside the list are that copy, without a read of each root.
    const int handle = scene.handle;
    std::vector<ObjectId> roots;
    roots.swap(scene.rootIds);
    std::vector<Transform*> taken;
    taken.swap(scene.roots);
    for (std::size_t i = 0; i < roots.size(); ++i) {
        GameObject* object = ObjectOf(roots[i]);
        // A destruction callback may have moved a root elsewhere (under a parent, or kept).
        if (object == nullptr || object->sceneId_ != handle || object->transform_->parent_ != nullptr) continue;
        DestroyGameObject(object);
    }
}

void World::UnloadSceneNow(int handle) {
    SceneData* scene = FindScene(handle);
    if (scene == nullptr || scene->persistent) return;
    const std::string name = scene->name;
    DestroyRootsOf(*scene);
    // Objects created into it during destruction go too.
    if ((scene = FindScene(handle)) != nullptr) {
        while (!scene->roots.empty()) {
            DestroyGameObject(scene->roots.back()->gameObject());
            scene = FindScene(handle);
            if (scene == nullptr) break;
        }
    }
    scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s->handle == handle; }),
                  scenes_.end());
    if (activeScene == handle) activeScene = scenes_.empty() ? 0 : scenes_.front()->handle;
    auto current = listeners;
    for (const Listener& listener : current) {
        if (listener.unloaded) Guard([&] { listener.unloaded(name); });
    }
}

void World::CompleteLoad(SceneOperation& operation) {
    if (operation.mode == LoadSceneMode::Single) {
        std::vector<int> handles;
        for (const auto& scene : scenes_) handles.push_back(scene->handle);
        for (int handle : handles) UnloadSceneNow(handle);
    }
    SceneData& scene = CreateSceneData(operation.name);
    const int handle = scene.handle;
    if (operation.mode == LoadSceneMode::Single || FindScene(activeScene) == nullptr ||
        FindScene(activeScene)->persistent) {
        activeScene = handle;
    }
    if (const nlohmann::json* roots = SceneRootsOf(operation.description)) {
        BuildSceneRoots(*roots, handle, nullptr);
    } else {
        Debug::LogErrorFormat("Scene '{}' has no list of root objects", operation.name);
    }
    auto current = listeners;
    for (const Listener& listener : current) {
        if (listener.loaded) Guard([&] { listener.loaded(Scene(handle), operation.mode); });
    }
}

const nlohmann::json* World::SceneRootsOf(const nlohmann::json& description) {
    if (description.is_array()) return &description;
    if (description.is_object()) {
        auto it = description.find("roots");
        if (it != description.end() && it->is_array()) return &*it;
    }
    return nullptr;
}

std::vector<ObjectId> World::BuildSceneRoots(const nlohmann::json& roots, int sceneHandle,
                                             const std::function<bool(const nlohmann::json&)>& accept) {
    // Build everything first (references may point from one root into another), then wake
    // in creation order, root by root.
    std::vector<ObjectId> built;
    ReadContext context;
    for (const auto& node : roots) {
        if (accept && !accept(node)) continue;
        context.root = nullptr;
        if (GameObject* object = BuildTree(node, nullptr, sceneHandle, context)) {
            built.push_back(object->objectId());
            context.sceneRoots.push_back(object);
        }
    }
    context.RunDeferred();
    for (ObjectId id : built)
        if (GameObject* object = ObjectOf(id)) FinishBuild(object);
    return built;
}

void World::AdvanceSceneOperations() {
    if (sceneOperations.empty()) return;
    // Operations requested by completion callbacks start next frame.
    std::vector<SceneOperation> pending;
    pending.swap(sceneOperations);
    std::vector<SceneOperation> keep;
    for (SceneOperation& operation : pending) {
        ++operation.frames;
        const int frames = operation.load ? std::max(1, loadFrames) : 1;
        if (operation.frames < frames) {
            operation.operation->progress_ = 0.9f * static_cast<float>(operation.frames) / static_cast<float>(frames);
            keep.push_back(std::move(operation));
            continue;
        }
        if (operation.unusedAssets) {
            auto current = listeners;
            for (const Listener& listener : current)
                if (listener.unusedAssets) Guard([&] { listener.unusedAssets(); });
        } else if (operation.load) {
            CompleteLoad(operation);
        } else {
            UnloadSceneNow(operation.sceneHandle);
        }
        operation.operation->Complete(false);
    }
    keep.insert(keep.end(), std::make_move_iterator(sceneOperations.begin()),
                std::make_move_iterator(sceneOperations.end()));
    sceneOperations.swap(keep);
}

void World::DestroyEverything() {
    std::vector<int> handles;
    for (const auto& scene : scenes_) handles.push_back(scene->handle);
    for (int handle : handles) {
        SceneData* scene = FindScene(handle);
        if (scene != nullptr) DestroyRootsOf(*scene);
        while ((scene = FindScene(handle)) != nullptr && !scene->roots.empty())
            DestroyGameObject(scene->roots.back()->gameObject());
    }
    DestroyRootsOf(persistent_);
    while (!persistent_.roots.empty()) DestroyGameObject(persistent_.roots.back()->gameObject());
    routines.Clear();
    // Whatever is left (objects built but never placed) goes without callbacks.
    CompactObjects();
    while (!objects_.empty()) FreeGameObject(objects_.back().get());
    scenes_.clear();
    activeScene = 0;
    sceneOperations.clear();
    // A new run starts without the last run's listeners and sources.
    listeners.clear();
    sceneSources.clear();
    timedDestroys_.clear();
    deferredDestroys_.clear();
    rootMarks_.clear();
    leavingCount_ = detachedCount_ = 0;
    detachedRoots_.clear();
    startQueue_.clear();
    updateList_.clear();
    lateUpdateList_.clear();
    endOfFrameList_.clear();
    willRenderList_.clear();
    updateHoles_ = lateUpdateHoles_ = endOfFrameHoles_ = willRenderHoles_ = 0;
}

}  // namespace tolvan::engine
