#pragma once

// Attaches an object to another on a spot of the target's visible surface that faces the
// camera and lies in a height band of the target: rays from a point in front of the camera's
// view towards random points of the target's mesh vertices, against temporary mesh colliders
// on the target. When no good spot is found it falls back step by step; every road ends in a
// placement.

#include "engine/math/Math.h"
#include "world/views/ObjAttachParams.h"

namespace tolvan {

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ObjectAttachmentUtility {
public:
    // Places `attachObject` on `attachTarget` and makes it a child of the object hit (or of
    // the target). The target is left as it was found, except that every collider under it
    // is enabled afterwards.
    static void AttachObjectToObject(engine::GameObject* attachObject, engine::GameObject* attachTarget,
                                     const ObjAttachParams& attachParams);
    // Positions, orients and parents an object at a surface point.
    static void PlaceObject(engine::GameObject* instancedObject, engine::Transform* attachParent,
                            const engine::Vector3& position, const engine::Vector3& normal,
                            const ObjAttachParams& attachParams);
    // Whether the point lies on the side of the object that faces the camera (compared in
    // the ground plane).
    static bool IsPointOnFrontside(const engine::Vector3& point, const engine::Vector3& camForwardVector,
                                   const engine::Vector3& objCenter);

    // How many vertices a mesh of `weight` draws out of SampledVertices shared by weight;
    // none when the meshes weigh nothing together (flat or empty meshes only).
    static int VertexDraws(float weight, float totalWeight);

    // The layer on which the temporary colliders are cast against.
    static constexpr int AttachRaycastLayer = 14;
    static constexpr int MaxAttempts = 20;
    // How many vertices are drawn over all meshes together.
    static constexpr float SampledVertices = 20.0f;
};

}  // namespace tolvan
