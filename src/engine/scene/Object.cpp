#include "engine/scene/Object.h"

#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/StorageAllocator.h"
#include "engine/scene/Template.h"
#include "engine/scene/internal/BlockPool.h"
#include "engine/scene/internal/World.h"

namespace tolvan::engine {

namespace {
// Objects kept in statics may be freed after every static is gone, so the storage is never
// destroyed. Main thread only: made by the first allocation, there whenever a block is
// freed, with no guard to check on each of a teardown's frees.
BlockPool* storage = nullptr;

BlockPool& StorageToAllocate() {
    if (storage == nullptr) [[unlikely]]
        storage = new BlockPool(16, 4096);
    return *storage;
}
}  // namespace

void* Object::operator new(std::size_t size) { return StorageToAllocate().Allocate(size); }
void Object::operator delete(void* block, std::size_t size) { storage->Free(block, size); }

void* detail::AllocateFromObjectStorage(std::size_t bytes) { return StorageToAllocate().Allocate(bytes); }
void detail::FreeToObjectStorage(void* block, std::size_t bytes) { storage->Free(block, bytes); }

Object::Object() = default;
Object::Object(const Object&) {}

Object::~Object() {
    if (!id_.IsNull()) World::Get().Unregister(this);
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (object == nullptr || !object->IsAlive()) return;
    World::Get().RequestDestroy(object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr || !object->IsAlive()) return;
    World::Get().DestroyNow(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (object == nullptr || !object->IsAlive()) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (go == nullptr) {
        if (auto* component = dynamic_cast<Component*>(object)) go = component->gameObject();
    }
    if (go != nullptr) World::Get().DontDestroyOnLoad(go);
}

GameObject* Object::Instantiate(const Template& original, Transform* parent) { return original.Instantiate(parent); }

GameObject* Object::Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    return original.Instantiate(position, rotation, parent);
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent) {
    if (original == nullptr || !original->IsAlive()) return nullptr;
    return World::Get().CopyTree(original, parent);
}

GameObject* Object::Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    if (original == nullptr || !original->IsAlive()) return nullptr;
    // Placed before it wakes, so Awake already sees the final pose.
    World& world = World::Get();
    GameObject* copy = world.CopyTree(original, parent, &position, &rotation);
    return copy;
}

}  // namespace tolvan::engine
