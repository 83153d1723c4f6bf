/*
 * Forwards name, tag and transform to the owning GameObject, and turns enabling, coroutines and
 * unused per-frame callbacks into calls on the World.
 */
#include "engine/scene/Component.h"

#include "engine/app/Log.h"
#include "engine/scene/internal/World.h"
#include "engine/time/Routine.h"
#include "engine/time/internal/RoutineScheduler.h"

namespace tolvan::engine {

// A farm holds about a million components: the base's fields stay within one cache line.
static_assert(sizeof(Component) <= 64);

Component::Component() = default;
// Only the Object part is copied. The rest takes its default initialisers, so a copy starts
// detached, unwoken and in no per-frame list.
Component::Component(const Component& other) : Object(other) {}
Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    // Gives the returned reference something lasting to point at when there is no game object.
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

void Component::SetName(std::string name) {
    if (gameObject_) gameObject_->SetName(std::move(name));
}

const std::string& Component::tag() const {
    static const std::string none;
    return gameObject_ ? gameObject_->tag() : none;
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool value) {
    if (isTransform_ || enabled_ == value) return;
    enabled_ = value;
    // The flag is already stored, but no callback runs while the object is being built or
    // inactive, or once the component is dead.
    if (gameObject_ == nullptr || gameObject_->building_ || !gameObject_->activeInHierarchy() || !IsAlive()) return;
    World& world = World::Get();
    if (value) {
        // A component that never woke goes through Wake instead of Enable, so that Awake is not
        // skipped.
        if (!awoken_) {
            world.Wake(this);
        } else if (!enableCalled_) {
            world.Enable(this);
        }
    } else if (enableCalled_) {
        // Guarded by enableCalled_, so OnDisable only follows an OnEnable.
        world.Disable(this);
    }
}

const TypeInfo& Component::GetType() const { return type_ ? *type_ : TypeRegistry::Of<Component>(); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (gameObject_ == nullptr || !gameObject_->activeInHierarchy() || !IsAlive()) {
        Debug::LogErrorFormat("Coroutine couldn't be started because the game object '{}' is inactive!", name());
        return {};
    }
    return World::Get().routines.Start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& routine) { routine.Stop(); }

void Component::StopAllCoroutines() { World::Get().routines.StopAll(this); }

// Reached only when a class has no override: the first call takes the component off that list,
// sparing later frames the empty call.
void Component::Update() { World::Get().DropFromUpdate(this); }
void Component::LateUpdate() { World::Get().DropFromLateUpdate(this); }
void Component::OnWillRenderObject() { World::Get().DropFromWillRender(this); }
void Component::OnEndOfFrame() { World::Get().DropFromEndOfFrame(this); }

}  // namespace tolvan::engine
