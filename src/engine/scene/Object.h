#pragma once

// Base of everything the engine owns in a scene: game objects and components.
//
// Objects are created and owned by the engine (GameObject::Create, AddComponent,
// Instantiate, scene loads); game code keeps them in Handle<T> (Handle.h), never in owning
// pointers. Raw pointers returned by the engine are fine for immediate use.
//
// Destruction: Destroy() takes effect at the frame's destruction step (until then the object
// stays alive, findable and working); Destroy(obj, seconds) in game time; DestroyImmediate()
// at once. A destroyed object first gets OnDisable (if it was enabled and active), then
// OnDestroy (if it ever woke), parents before children; handles read destroyed afterwards.

#include <cstddef>
#include <cstdint>
#include <string>

namespace tolvan::engine {

class GameObject;
class Transform;
class Template;
struct Vector3;
struct Quaternion;

// Index into the engine's slot table plus the slot's generation when the object got it.
// Generation 0 never names a live object: a default ObjectId is "never set".
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool operator==(const ObjectId&) const = default;
    bool IsNull() const { return generation == 0; }
};

class Object {
public:
    virtual ~Object();

    // From the engine's object storage: a farm's teardown frees its objects by the ten
    // thousand in one frame, which the general heap makes costly.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

    // A component's name is its game object's name.
    virtual const std::string& name() const = 0;
    virtual void SetName(std::string name) = 0;

    // Unique for the run, never reused.
    int GetInstanceID() const { return instanceId_; }
    ObjectId objectId() const { return id_; }
    // True from the engine taking it in until it is freed (OnDestroy included).
    bool IsAlive() const { return !id_.IsNull(); }
    // Destroy() was called (or it is being destroyed); it may still be alive.
    bool IsDestroyRequested() const { return destroyRequested_; }

    // Deferred to the frame's destruction step; with seconds > 0, once that much game time
    // has passed. Null pointers and already-destroyed objects are ignored.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    static void DestroyImmediate(Object* object);
    // Moves the object's root to the persistent scene, which no scene load destroys.
    static void DontDestroyOnLoad(Object* object);

    // Copies: see Template.h.
    static GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
    static GameObject* Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);

protected:
    Object();
    // Copying an object copies none of its identity.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }

private:
    friend class World;
    ObjectId id_{};
    int instanceId_ = 0;
    bool destroyRequested_ = false;
    bool destroying_ = false;  // its destruction sequence has begun
};

}  // namespace tolvan::engine
