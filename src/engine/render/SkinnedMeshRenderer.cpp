/*
 * Both bounds are worked out anew at each call, so a moved root bone shows in the next bounds(),
 * as does a swapped mesh unless local bounds were set.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/math/Transform.h"

namespace tolvan::engine {

Bounds SkinnedMeshRenderer::localBounds() const {
    if (localBounds_) return *localBounds_;
    return sharedMesh ? sharedMesh->bounds() : Bounds();
}

Bounds SkinnedMeshRenderer::bounds() const {
    const Transform* root = rootBone.Get();
    return WorldBoundsOf(localBounds(), (root ? root : transform())->localToWorldMatrix());
}

}  // namespace tolvan::engine
