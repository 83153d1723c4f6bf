/*
 * Turns colliders into Bullet collision shapes with the scale multiplied into their sizes and
 * vertices, so the shapes need no scaling of their own. MakeBulletShape picks the conversion by
 * the collider's dynamic type and reports the centre apart from the shape. MakeBodyShape calls it
 * for each collider and, where needed, puts those centres back as child transforms of a compound.
 * Each result owns the Bullet objects that its shape points into.
 */
#include "engine/physics/internal/BulletShape.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"

namespace tolvan::engine {

namespace {

// Takes ownership of the raw pointer and leaves `triangles` and `children` empty, so it suits only
// shapes that point at no outside data.
std::unique_ptr<BulletShape> Wrap(btCollisionShape* shape) {
    auto made = std::make_unique<BulletShape>();
    made->shape.reset(shape);
    return made;
}

std::unique_ptr<BulletShape> CapsuleShape(const CapsuleCollider& capsule, const Vector3& scale) {
    const int axis = std::clamp(capsule.direction(), 0, 2);
    const float along = scale[axis];
    // The larger cross scale sets the radius, as a capsule must stay round. With direction 1,
    // scale (2, 3, 1), radius 0.5 and height 2, the radius is 1 and the straight part 2 * 3 - 2 =
    // 4.
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float radius = capsule.radius() * across;
    if (radius <= 0.0f) return nullptr;
    // Bullet's height is the straight part between the two half balls.
    const float straight = std::max(0.0f, capsule.height() * along - 2.0f * radius);
    if (axis == 0) return Wrap(new btCapsuleShapeX(radius, straight));
    if (axis == 2) return Wrap(new btCapsuleShapeZ(radius, straight));
    return Wrap(new btCapsuleShape(radius, straight));
}

std::unique_ptr<BulletShape> MeshColliderShape(const MeshCollider& collider, const Vector3& scale, bool convex) {
    const Mesh* mesh = collider.sharedMesh().get();
    if (mesh == nullptr || !mesh->HasUsableTriangles()) return nullptr;
    const std::vector<Vector3>& vertices = mesh->vertices();
    if (convex) {
        auto* hull = new btConvexHullShape();
        // `false` puts off the bounds update for each point; recalcLocalAabb does it once, so it
        // must follow the last point.
        for (const Vector3& v : vertices) hull->addPoint(ToBullet(v * scale), false);
        hull->recalcLocalAabb();
        return Wrap(hull);
    }
    auto made = std::make_unique<BulletShape>();
    made->triangles = std::make_unique<btTriangleMesh>();
    const std::vector<int32_t> indices = mesh->triangles();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        made->triangles->addTriangle(ToBullet(vertices[static_cast<std::size_t>(indices[i])] * scale),
                                     ToBullet(vertices[static_cast<std::size_t>(indices[i + 1])] * scale),
                                     ToBullet(vertices[static_cast<std::size_t>(indices[i + 2])] * scale));
    }
    // The shape keeps a pointer to the triangle mesh and builds its tree here, so every triangle
    // must be added before this and `triangles` must stay alive while the shape is in use.
    made->shape = std::make_unique<btBvhTriangleMeshShape>(made->triangles.get(), true);
    return made;
}

}  // namespace

Vector3 ShapeCenter(const Collider& collider, const Vector3& scale) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) return box->center() * scale;
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) return sphere->center() * scale;
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) return capsule->center() * scale;
    // Mesh vertices are used in object space as they are, so a mesh has no offset.
    return Vector3(0.0f, 0.0f, 0.0f);
}

std::unique_ptr<BulletShape> MakeBulletShape(const Collider& collider, const Vector3& scale, bool convex,
                                             Vector3& offset) {
    // Set before any return, so the caller gets an offset even with nullptr.
    offset = ShapeCenter(collider, scale);
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        const Vector3 half = box->size() * scale * 0.5f;
        if (half.x <= 0.0f || half.y <= 0.0f || half.z <= 0.0f) return nullptr;
        return Wrap(new btBoxShape(ToBullet(half)));
    }
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        // A sphere can't stretch, so it takes the largest factor: radius 0.5 at scale (1, 2, 1)
        // becomes 1.
        const float radius = sphere->radius() * std::max({scale.x, scale.y, scale.z});
        return radius > 0.0f ? Wrap(new btSphereShape(radius)) : nullptr;
    }
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        return CapsuleShape(*capsule, scale);
    }
    if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) return MeshColliderShape(*mesh, scale, convex);
    return nullptr;
}

std::unique_ptr<BulletShape> MakeBodyShape(const std::vector<Collider*>& colliders, const Vector3& scale) {
    std::vector<std::pair<std::unique_ptr<BulletShape>, Vector3>> parts;
    for (const Collider* collider : colliders) {
        Vector3 offset;
        if (auto part = MakeBulletShape(*collider, scale, true, offset)) parts.emplace_back(std::move(part), offset);
    }
    if (parts.empty()) return Wrap(new btEmptyShape());
    // Only a lone part at the origin can go without a compound, since a shape alone can't carry
    // its offset.
    if (parts.size() == 1 && parts[0].second == Vector3(0.0f, 0.0f, 0.0f)) return std::move(parts[0].first);
    auto compound = std::make_unique<BulletShape>();
    auto* shape = new btCompoundShape(true, static_cast<int>(parts.size()));
    compound->shape.reset(shape);
    for (auto& [part, offset] : parts) {
        btTransform local;
        local.setIdentity();
        local.setOrigin(ToBullet(offset));
        // The compound stores just the raw child pointer. Moving the owner into `children` next
        // keeps the child alive and leaves its address unchanged.
        shape->addChildShape(local, part->shape.get());
        compound->children.push_back(std::move(part));
    }
    return compound;
}

}  // namespace tolvan::engine
