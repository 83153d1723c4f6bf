#pragma once

// NavMeshBuildSource: one piece of geometry a navigation surface is built from, and the
// interface of components that offer such pieces to the surfaces above them.

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"

namespace tolvan::engine {

class Component;
class Mesh;

enum class NavMeshBuildSourceShape : int {
    Mesh = 0,
    Box = 4,
};

struct NavMeshBuildSource {
    // The area the surface's default area stands for.
    static constexpr int DefaultArea = -1;

    NavMeshBuildSourceShape shape = NavMeshBuildSourceShape::Mesh;
    // Shape Mesh: the triangles of every sub-mesh, front faces up where walkable.
    std::shared_ptr<Mesh> sourceObject;
    // Shape Box: a solid box of this size centred on the transform's origin.
    Vector3 size{1.0f, 1.0f, 1.0f};
    Matrix4x4 transform;
    int area = DefaultArea;
    // Who offered it (for messages and modifiers); may stay empty.
    Handle<Component> component;
};

// Which kind of scene geometry a surface builds from.
enum class NavMeshCollectGeometry : int {
    RenderMeshes = 0,
    PhysicsColliders = 1,
};

// A component that offers build sources (mesh renderers, colliders, test geometry). Surfaces
// collect the enabled ones on active objects, filtered by layer; NavMeshModifier components
// on the object or its parents override the area afterwards.
class INavMeshSourceProvider {
public:
    virtual ~INavMeshSourceProvider() = default;
    // Appends this component's sources in world space (transform = local-to-world).
    virtual void CollectNavMeshSources(std::vector<NavMeshBuildSource>& sources) const = 0;
    // Renderers offer render meshes, colliders physics colliders; a surface takes the kind
    // its useGeometry names, so an object with both is not counted twice.
    virtual NavMeshCollectGeometry navMeshGeometry() const = 0;
};

}  // namespace tolvan::engine
