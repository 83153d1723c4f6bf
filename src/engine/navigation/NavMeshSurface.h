#pragma once

// NavMeshSurface: builds navigation data from build sources when it becomes active (and on
// BuildNavMesh) and removes it when it is disabled, destroyed or on RemoveData. Several
// surfaces (rooms) exist side by side; NavMesh queries see all of them.
//
// Sources: those given through AddSource / SetSources, plus those of the enabled
// INavMeshSourceProvider components on active objects that collectObjects selects (the
// whole scene, the children of this object, or those inside the volume), on layers in
// layerMask, of the kind useGeometry names. A source with DefaultArea takes defaultArea; NavMeshModifier overrides
// that. Sources that cannot be used (no triangles, values that are not finite) are skipped with an error; the rest
// still build.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/scene/Component.h"

namespace tolvan::engine {

enum class CollectObjects : int {
    All = 0,
    Volume = 1,
    Children = 2,
};

class NavMeshSurface : public Component {
public:
    CollectObjects collectObjects = CollectObjects::All;
    // The volume (collectObjects Volume), in this object's space.
    Vector3 size{10.0f, 10.0f, 10.0f};
    Vector3 center{0.0f, 2.0f, 0.0f};
    int layerMask = -1;
    NavMeshCollectGeometry useGeometry = NavMeshCollectGeometry::RenderMeshes;
    int defaultArea = 0;
    // The agent the mesh is made for: it keeps agentRadius from walls and goes where it fits.
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    // Voxel size (agentRadius / 3 unless overridden) and tile size in voxels (16..240).
    bool overrideVoxelSize = false;
    float voxelSize = 0.1666667f;
    bool overrideTileSize = false;
    int tileSize = 64;

    // Explicit sources, in world space.
    void AddSource(NavMeshBuildSource source);
    void SetSources(std::vector<NavMeshBuildSource> sources);
    const std::vector<NavMeshBuildSource>& sources() const { return sources_; }

    // Rebuilds from the current sources (replacing any data of this surface).
    void BuildNavMesh();
    void RemoveData();
    bool hasData() const { return dataId_ != 0; }
    // The world box of the built data (zero-size without data).
    Bounds navMeshBounds() const;

    // Every source the next build would use, area resolved, before validation.
    std::vector<NavMeshBuildSource> CollectSources() const;

    // The enabled surfaces.
    static const std::vector<NavMeshSurface*>& activeSurfaces() { return active_; }

    NavMeshSurface() = default;
    NavMeshSurface(const NavMeshSurface& other);
    NavMeshSurface& operator=(const NavMeshSurface& other);
    ~NavMeshSurface() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<NavMeshBuildSource> sources_;
    int dataId_ = 0;
    static inline std::vector<NavMeshSurface*> active_;
};

}  // namespace tolvan::engine
