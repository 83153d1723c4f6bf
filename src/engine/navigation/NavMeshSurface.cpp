/*
 * Turns a surface's settings and collected sources into one NavMeshData and registers it in
 * NavWorld under dataId_. Enabling builds the data; disabling and destruction remove it. A rebuild
 * removes the old data before it starts, so a surface holds at most one set. Collecting filters
 * the providers first, then applies the modifier, the volume and the area to what they offer.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <algorithm>

#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/internal/NavWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameHooks.h"

namespace tolvan::engine {

namespace {

// The world box around the surface's volume.
Bounds VolumeBounds(const Transform& transform, const Vector3& center, const Vector3& size) {
    // Starts as a point at the transformed centre, so the box does not take in the world origin by
    // accident.
    Bounds bounds(transform.TransformPoint(center), Vector3::zero);
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the signs: i = 5 gives (0.5, -0.5, 0.5). All eight corners
        // are needed because a rotated volume can reach furthest at any of them.
        const Vector3 corner(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
        bounds.Encapsulate(transform.TransformPoint(center + Vector3::Scale(corner, size)));
    }
    return bounds;
}

}  // namespace

NavMeshSurface::NavMeshSurface(const NavMeshSurface& other) : Component(other) { *this = other; }

// dataId_ is not copied: with a shared id, removing the data of one surface would take away the
// other's mesh.
NavMeshSurface& NavMeshSurface::operator=(const NavMeshSurface& other) {
    collectObjects = other.collectObjects;
    size = other.size;
    center = other.center;
    layerMask = other.layerMask;
    useGeometry = other.useGeometry;
    defaultArea = other.defaultArea;
    agentRadius = other.agentRadius;
    agentHeight = other.agentHeight;
    agentClimb = other.agentClimb;
    agentSlope = other.agentSlope;
    overrideVoxelSize = other.overrideVoxelSize;
    voxelSize = other.voxelSize;
    overrideTileSize = other.overrideTileSize;
    tileSize = other.tileSize;
    sources_ = other.sources_;
    // The copy builds its own data when it becomes active.
    return *this;
}

NavMeshSurface::~NavMeshSurface() { RemoveData(); }

void NavMeshSurface::AddSource(NavMeshBuildSource source) { sources_.push_back(std::move(source)); }

void NavMeshSurface::SetSources(std::vector<NavMeshBuildSource> sources) { sources_ = std::move(sources); }

std::vector<NavMeshBuildSource> NavMeshSurface::CollectSources() const {
    // Explicit sources skip the layer, geometry, modifier and volume tests below; just their
    // default area is resolved.
    std::vector<NavMeshBuildSource> result = sources_;
    for (NavMeshBuildSource& source : result)
        if (source.area == NavMeshBuildSource::DefaultArea) source.area = defaultArea;

    std::vector<INavMeshSourceProvider*> providers =
        collectObjects == CollectObjects::Children ? gameObject()->GetComponentsInChildren<INavMeshSourceProvider>()
                                                   : GameObject::FindObjectsOfType<INavMeshSourceProvider>();
    const bool inVolume = collectObjects == CollectObjects::Volume;
    const Bounds volume = inVolume ? VolumeBounds(*transform(), center, size) : Bounds();
    std::vector<NavMeshBuildSource> offered;
    for (INavMeshSourceProvider* provider : providers) {
        // The provider interface is not a Component itself, so this casts across to the component
        // that implements it.
        auto* component = dynamic_cast<Component*>(provider);
        if (component == nullptr || !component->enabled() || provider->navMeshGeometry() != useGeometry) continue;
        const GameObject* object = component->gameObject();
        if ((layerMask & (1 << object->layer())) == 0) continue;
        const NavMeshModifier* modifier = NavMeshModifier::Find(object);
        if (modifier != nullptr && modifier->ignoreFromBuild) continue;
        offered.clear();
        provider->CollectNavMeshSources(offered);
        for (NavMeshBuildSource& source : offered) {
            // Goes by the origin of the source, not its extent. In a volume that ends at x = 5, an
            // origin at x = 4 passes, and the build clips the triangles at the box.
            if (inVolume && !volume.Contains(source.transform.GetPosition())) continue;
            // A modifier's area replaces even one the source chose itself; defaultArea fills in
            // just where neither named one.
            if (modifier != nullptr && modifier->overrideArea) source.area = modifier->area;
            else if (source.area == NavMeshBuildSource::DefaultArea) source.area = defaultArea;
            if (source.component.IsReallyNull()) source.component = component;
            result.push_back(std::move(source));
        }
    }
    return result;
}

void NavMeshSurface::BuildNavMesh() {
    // Comes first, so after a failed build the surface has no data rather than an outdated mesh.
    RemoveData();
    if (gameObject() == nullptr) return;
    NavMeshBuildSettings settings;
    settings.owner = name();
    settings.agentRadius = agentRadius;
    settings.agentHeight = agentHeight;
    settings.agentClimb = agentClimb;
    settings.agentSlope = agentSlope;
    // Radius 0.5 gives voxels of about 0.167, and 0.083 in height. A radius of 0 or less would
    // give no valid voxel, so voxelSize is used then.
    settings.cellSize = overrideVoxelSize || agentRadius <= 0.0f ? voxelSize : agentRadius / 3.0f;
    settings.cellHeight = settings.cellSize * 0.5f;
    // An overridden size is forced into the range Build accepts: 300 becomes 240.
    settings.tileSize = overrideTileSize ? std::clamp(tileSize, 16, 240) : 64;
    if (collectObjects == CollectObjects::Volume) {
        settings.clip = true;
        settings.clipBounds = VolumeBounds(*transform(), center, size);
    }
    std::unique_ptr<NavMeshData> data = NavMeshData::Build(settings, CollectSources());
    if (data) dataId_ = NavWorld::Get().AddData(std::move(data));
}

void NavMeshSurface::RemoveData() {
    // Disabling, OnDestroy and the destructor can each arrive here; the zero id makes the later
    // calls do nothing.
    if (dataId_ == 0) return;
    NavWorld::Get().RemoveData(dataId_);
    dataId_ = 0;
}

Bounds NavMeshSurface::navMeshBounds() const {
    const NavMeshData* data = NavWorld::Get().FindData(dataId_);
    return data ? data->bounds() : Bounds();
}

void NavMeshSurface::Awake() { FrameHooks::EnsureInstalled(); }

void NavMeshSurface::OnEnable() {
    active_.push_back(this);
    BuildNavMesh();
}

void NavMeshSurface::OnDisable() {
    active_.erase(std::remove(active_.begin(), active_.end(), this), active_.end());
    RemoveData();
}

void NavMeshSurface::OnDestroy() { RemoveData(); }

}  // namespace tolvan::engine
