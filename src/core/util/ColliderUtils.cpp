/*
 * Resizes a collider in place by finding its concrete shape at run time and multiplying the
 * current dimensions.
 */
#include "core/util/ColliderUtils.h"

#include <string>

#include "engine/app/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace tolvan {

// Each call starts from the present size, so factors compound: two calls with 2 give four times
// the original dimensions. Null is ignored, and must be caught first because the error branch
// reads the collider's type.
void ColliderUtils::ScaleCollider(engine::Collider* collider, float colliderUpscaleFactor) {
    if (collider == nullptr) return;
    if (auto* sphere = dynamic_cast<engine::SphereCollider*>(collider)) {
        sphere->SetRadius(sphere->radius() * colliderUpscaleFactor);
    } else if (auto* box = dynamic_cast<engine::BoxCollider*>(collider)) {
        box->SetSize(box->size() * colliderUpscaleFactor);
    } else if (auto* capsule = dynamic_cast<engine::CapsuleCollider*>(collider)) {
        capsule->SetHeight(capsule->height() * colliderUpscaleFactor);
        capsule->SetRadius(capsule->radius() * colliderUpscaleFactor);
    } else {
        engine::Debug::LogError("ScaleCollider: Unsupported collider type: " + collider->GetType().shortName());
    }
}

}  // namespace tolvan
