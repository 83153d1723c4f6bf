#pragma once

// MeshCombiningBaker: the stand-in for the mesh-combining library scenery tools put on a
// batch root. Objects are added, then Apply builds one new object, "<baker's object>
// (Combined)" at the world origin, whose mesh filter and mesh renderer draw every added
// object's mesh in world space: sub-meshes of one index from all sources are merged, so
// the result keeps one sub-mesh per material slot of the widest source. The sources are
// left enabled when asked, else their renderers are switched off. No second UV set is made.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan::engine {

class GameObject;

class MeshCombiningBaker : public Component {
public:
    bool includeVertexColors = true;

    // Objects without a mesh filter or mesh are skipped when applied.
    void AddObjects(const std::vector<GameObject*>& objects, bool keepSourceRenderersEnabled);
    // The combined object; nullptr (logged) when nothing added has a mesh.
    GameObject* Apply();

    std::size_t objectCount() const { return objects_.size(); }

private:
    std::vector<Handle<GameObject>> objects_;
    bool keepSourcesEnabled_ = true;
};

}  // namespace tolvan::engine
