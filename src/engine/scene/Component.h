#pragma once

// Component: behaviour attached to a GameObject, with the engine's lifecycle.
//
// Creation (AddComponent, Instantiate, scene load): the constructor runs first; if the object
// is active in the hierarchy, Awake and at once OnEnable (if enabled) run inside the creating
// call, parents before children, components in list order. Objects inactive in the hierarchy
// wake at their first activation. Start runs once at the next frame's start step, before the
// first Update, when the component is enabled on an active object (otherwise it waits).
// Update / LateUpdate / OnEndOfFrame run each frame for started, enabled components on active
// objects, in order of first enable. Deactivation or SetEnabled(false): OnDisable. Destruction:
// OnDisable (if enabled and active), then OnDestroy (only if it ever woke).
//
// Override the callbacks you need; never call the Component:: versions of Update, LateUpdate
// or OnEndOfFrame from an override (the base versions tell the engine the component has none).

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace tolvan::engine {

class GameObject;
class RenderTexture;
class Transform;
class TypeInfo;
class Routine;
class RoutineHandle;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Transforms are always enabled. SetEnabled on an active object calls OnEnable /
    // OnDisable as the engine would (waking the component first if it never woke).
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy, and woken.
    bool isActiveAndEnabled() const { return enableCalled_; }

    // The registered type (or an anonymous entry for unregistered classes).
    const TypeInfo& GetType() const;
    // The exact dynamic type is T (not a subclass).
    template <typename T>
    bool IsExactly() const {
        return typeid(*this) == typeid(T);
    }

    // Same as on the game object.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Routines (Routine.h). Starting on a host that is not active in the hierarchy logs an
    // error and starts nothing (the returned handle is empty). Deactivating or destroying the
    // host stops its routines; disabling the component does not.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& routine);
    void StopAllCoroutines();

    // Lifecycle callbacks, called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    // After everything else of the frame, before deferred destruction.
    virtual void OnEndOfFrame();
    virtual void OnDisable() {}
    // Render hooks, in frame step 11 while the cameras render (Camera::current() is the one
    // rendering). OnWillRenderObject: before a camera renders this object's renderer, for
    // each camera that sees its bounds; a component whose object has no renderer when the
    // cameras first render after it woke is not asked again. OnRenderImage: on a camera's
    // object, its image effect, from source into destination (nullptr: the screen).
    // OnPostRender: on a camera's object, after the camera rendered.
    virtual void OnWillRenderObject();
    virtual void OnRenderImage(RenderTexture* /*source*/, RenderTexture* /*destination*/) {}
    virtual void OnPostRender() {}
    // After a child joined or left this object's transform (woken, enabled components only).
    virtual void OnTransformChildrenChanged() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    Component();
    // Copying a component (Instantiate) copies its fields but none of its identity.
    Component(const Component& other);
    Component& operator=(const Component&) { return *this; }

private:
    friend class World;
    friend class GameObject;
    friend class Camera;
    friend class RoutineScheduler;

    // The flags share one byte, in the room the object's own fields leave before the
    // indices, and the pointers come last: a component is 8 bytes smaller (one cache line
    // for the base), and a farm holds about a million of them.
    bool enabled_ : 1 = true;
    bool awoken_ : 1 = false;
    bool started_ : 1 = false;
    bool enableCalled_ : 1 = false;  // OnEnable ran and OnDisable has not since
    bool everEnabled_ : 1 = false;   // placed in the per-frame lists
    bool startQueued_ : 1 = false;
    bool isTransform_ : 1 = false;
    std::int32_t updateIndex_ = -1;
    std::int32_t lateUpdateIndex_ = -1;
    std::int32_t endOfFrameIndex_ = -1;
    std::int32_t willRenderIndex_ = -1;
    std::int32_t routineCount_ = 0;
    GameObject* gameObject_ = nullptr;
    const TypeInfo* type_ = nullptr;
};

}  // namespace tolvan::engine

#include "engine/scene/GameObject.h"
