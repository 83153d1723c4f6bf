/*
 * Finds a spot on a target's surface by casting rays at it and places another object there. The
 * target's own colliders are switched off and mesh colliders on a reserved layer take their place,
 * so the rays meet the real mesh shape. Vertices drawn from those meshes give the aim points, and
 * a hit has to pass the front side, height and angle tests before PlaceObject poses and parents
 * the object. Once the temporary colliders exist, each way out has to go through CleanUp, or the
 * target would keep the wrong layers and extra colliders.
 */
#include "world/views/ObjectAttachmentUtility.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/util/GameObjectUtils.h"
#include "engine/app/Log.h"
#include "engine/camera/Camera.h"
#include "engine/math/Random.h"
#include "engine/math/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "render/CameraParameters.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

using engine::Quaternion;
using engine::Vector3;

// The camera of the adventure scenes at default zoom, when nothing else says otherwise.
constexpr float kDefaultPitch = 38.0f;
constexpr float kDefaultYaw = 45.0f;

// Remembers what AddTemporaryColliders changed on one mesh object, so that CleanUp can undo it.
// The weight is the mesh's share when the vertex draws are divided up.
struct TemporaryCollider {
    engine::MeshCollider* collider;
    engine::GameObject* owner;
    int layer;
    float weight;
};

// A height range in world space with both ends included.
struct Band {
    float low;
    float high;
    bool Contains(float y) const { return y >= low && y <= high; }
};

// The product of the two larger dimensions.
float WeightOf(const engine::Bounds& bounds) {
    // Sorting puts the smallest dimension first, where it is ignored: a 2 by 0.1 by 3 panel weighs
    // 2 * 3 = 6. Thin but wide meshes thus still count by their face.
    std::array<float, 3> size{bounds.size().x, bounds.size().y, bounds.size().z};
    std::sort(size.begin(), size.end());
    return size[1] * size[2];
}

// Mesh vertices are in local space, so the chosen one is transformed into world space, where the
// band and the rays work. A mesh without vertices yields its object's position. The index draw
// relies on Range leaving out its upper bound.
Vector3 RandomVertex(const TemporaryCollider& temporary) {
    const std::vector<Vector3>& vertices = temporary.collider->sharedMesh()->vertices();
    if (vertices.empty()) return temporary.owner->transform()->position();
    const Vector3& local = vertices[engine::Random::Range(0, static_cast<int32_t>(vertices.size()))];
    return temporary.owner->transform()->TransformPoint(local);
}

// Gives the readable meshes under the target, inactive ones included, a mesh collider on the
// raycast layer. The result may be empty, which the callers handle.
std::vector<TemporaryCollider> AddTemporaryColliders(engine::GameObject* target, const ObjAttachParams& params) {
    std::vector<TemporaryCollider> added;
    const float baseHeight = target->transform()->position().y;
    for (engine::MeshFilter* filter : target->GetComponentsInChildren<engine::MeshFilter>(true)) {
        const std::shared_ptr<engine::Mesh>& mesh = filter->sharedMesh();
        // RandomVertex reads the vertices later without checking, so missing and unreadable meshes
        // must be dropped here.
        if (mesh == nullptr || !mesh->isReadable) continue;
        // Height of the mesh's top above the target's pivot. A tile lying 0.01 above it with a
        // thickness of 0.02 gives 0.03, below the 0.05 limit, and is skipped as floor.
        const float top = filter->transform()->position().y - baseHeight + mesh->bounds().size().y;
        if (params.IgnoreFloorTile && top < 0.05f) continue;
        engine::GameObject* owner = filter->gameObject();
        auto* collider = owner->AddComponent<engine::MeshCollider>();
        collider->SetSharedMesh(mesh);
        // The old layer has to be recorded before SetLayer overwrites it, or CleanUp would have
        // nothing to restore.
        added.push_back({collider, owner, owner->layer(), 0.0f});
        owner->SetLayer(ObjectAttachmentUtility::AttachRaycastLayer);
        added.back().weight = WeightOf(collider->bounds());
    }
    return added;
}

// Draws vertices from the meshes in proportion to their weight and keeps those inside the band.
// The same vertex can be drawn twice, and the list can come out empty when no draw falls inside
// the band.
std::vector<Vector3> SampleCandidates(const std::vector<TemporaryCollider>& colliders, const Band& band) {
    float total = 0.0f;
    for (const TemporaryCollider& temporary : colliders) total += temporary.weight;
    std::vector<Vector3> candidates;
    for (const TemporaryCollider& temporary : colliders) {
        const int draws = ObjectAttachmentUtility::VertexDraws(temporary.weight, total);
        for (int i = 0; i < draws; ++i) {
            const Vector3 vertex = RandomVertex(temporary);
            if (band.Contains(vertex.y)) candidates.push_back(vertex);
        }
    }
    return candidates;
}

// Undoes AddTemporaryColliders. The temporary colliders are destroyed at once rather than later,
// so the search that follows no longer finds them. Since placement comes first, a new object
// parented under the target has its colliders enabled here as well.
void CleanUp(engine::GameObject* target, std::vector<TemporaryCollider>& colliders) {
    for (const TemporaryCollider& temporary : colliders) temporary.owner->SetLayer(temporary.layer);
    for (auto it = colliders.rbegin(); it != colliders.rend(); ++it) engine::Object::DestroyImmediate(it->collider);
    colliders.clear();
    for (engine::Collider* collider : target->GetComponentsInChildren<engine::Collider>(true))
        collider->SetEnabled(true);
}

// The angles the adventure screen's camera looks at objects from; the fixed pair stands in
// where no camera asset is there to ask.
void CameraAngles(float& pitch, float& yaw) {
    // The defaults are written first, so the early returns below still leave the caller a usable
    // pair.
    pitch = kDefaultPitch;
    yaw = kDefaultYaw;
    if (!FrontEnd::IsInstantiated()) {
        engine::Debug::LogError("ObjectAttachmentUtil:SpawnObject() error. Frontend. Instance not found.");
        return;
    }
    const std::shared_ptr<const CameraParameters> camera =
        CameraParameters::Load(FrontEnd::Instance()->VisualDB().AdventureScreen.CameraParameters);
    if (!camera) return;
    pitch = camera->GeneralCamParameters.CalculatePitchDefault();
    yaw = camera->GeneralCamParameters.Yaw;
}

// Casts from one point through another and beyond, without a length limit: the second point only
// gives the direction. Coinciding points have no direction and count as a miss. The mask 1 << 14
// restricts the ray to the raycast layer.
bool Cast(const Vector3& from, const Vector3& to, engine::RaycastHit& hit) {
    const Vector3 direction = to - from;
    if (direction.sqrMagnitude() <= 0.0f) return false;
    return engine::Physics::Raycast(from, direction.normalized(), hit, engine::Mathf::Infinity,
                                    1 << ObjectAttachmentUtility::AttachRaycastLayer);
}

engine::Transform* HitParent(const engine::RaycastHit& hit, engine::GameObject* target) {
    engine::Transform* parent = hit.transform();
    return parent != nullptr ? parent : target->transform();
}

}  // namespace

int ObjectAttachmentUtility::VertexDraws(float weight, float totalWeight) {
    // Nothing to weigh: nothing is drawn, and the search falls back as for an empty list.
    if (!(totalWeight > 0.0f)) return 0;
    // With weights 3 and 1 the meshes get 20 / 4 * 3 = 15 and 5 draws. The cast rounds down, so a
    // mesh weighing 1 out of 30 gets 0.67, that is none, and the draws can add up to less than 20.
    return static_cast<int>(SampledVertices / totalWeight * weight);
}

bool ObjectAttachmentUtility::IsPointOnFrontside(const Vector3& point, const Vector3& camForwardVector,
                                                 const Vector3& objCenter) {
    // Height is removed from both vectors, so a steep camera doesn't affect the result. With a
    // camera looking along +z, a point at z = -1 from the centre gives -1 and is in front; a point
    // exactly to the side gives 0 and is not.
    Vector3 toPoint = point - objCenter;
    toPoint.y = 0.0f;
    Vector3 forward = camForwardVector;
    forward.y = 0.0f;
    return Vector3::Dot(toPoint.normalized(), forward.normalized()) < 0.0f;
}

void ObjectAttachmentUtility::AttachObjectToObject(engine::GameObject* attachObject, engine::GameObject* attachTarget,
                                                   const ObjAttachParams& params) {
    if (attachObject == nullptr || attachTarget == nullptr) {
        engine::Debug::LogError("ObjectAttachmentUtil:SpawnObject(): nothing to attach, or nothing to attach to");
        return;
    }
    engine::Transform* target = attachTarget->transform();
    // The shortcut needs no rays, so it leaves before any collider of the target is touched and
    // needs no CleanUp.
    if (params.JustPutOnGround) {
        PlaceObject(attachObject, target, target->position(), Vector3::up, params);
        return;
    }
    const engine::Bounds bounds = GameObjectUtils::CalculateObjectBoundsInDefaultRotation(attachTarget);
    // The limits are fractions of the target's height: with a lowest point of 1, a height of 2 and
    // limits 0.25 and 0.75, the band runs from 1.5 to 2.5.
    const Band band{bounds.min().y + params.HeightLimits.x * bounds.size().y,
                    bounds.min().y + params.HeightLimits.y * bounds.size().y};
    float pitch = 0.0f;
    float yaw = 0.0f;
    CameraAngles(pitch, yaw);
    const Vector3 camForward = Quaternion::Euler(pitch, yaw, 0.0f) * Vector3::forward;

    const float r1 = engine::Random::Value();
    const float r2 = engine::Random::Value();
    const engine::Vector2 pitchRange = params.RaycastPitchRange;
    const engine::Vector2 yawRange = params.RaycastYawRange;
    // The turns apply from right to left: yaw draw, pitch draw, then the camera's yaw with a
    // quarter turn. The pitch therefore counts from the vertical: with no yaw draw, 0 puts the
    // origin straight above the target and 90 level with it on the camera's side. A range of 20 to
    // 40 with r1 = 0.5 gives 30.
    const Quaternion originTurn =
        Quaternion::Euler(90.0f, yaw, 0.0f) *
        Quaternion::AngleAxis(-(pitchRange.x + (pitchRange.y - pitchRange.x) * r1), Vector3::right) *
        Quaternion::AngleAxis(yawRange.x + (yawRange.y - yawRange.x) * r2, Vector3::up);
    // The distance grows with the wider horizontal side: a target 2 by 4 is cast at from 12 units
    // away.
    const Vector3 origin =
        target->position() + (originTurn * Vector3::back) * (3.0f * std::max(bounds.size().x, bounds.size().z));

    // This must come before AddTemporaryColliders, or the temporary colliders would be switched
    // off along with the target's own.
    for (engine::Collider* collider : attachTarget->GetComponentsInChildren<engine::Collider>(true))
        collider->SetEnabled(false);
    std::vector<TemporaryCollider> colliders = AddTemporaryColliders(attachTarget, params);
    std::vector<Vector3> candidates = SampleCandidates(colliders, band);

    Vector3 lastP1 = target->position();
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        // Runs at most once per call, as either branch adds a point. The substitute may lie
        // outside the band, but the hit it leads to is still tested against it.
        if (candidates.empty()) {
            engine::Debug::Log("Random vertex list is empty for:" + attachTarget->name());
            if (!colliders.empty()) {
                engine::Debug::Log("Picking any vertex now as raycast target...");
                const auto pick = engine::Random::Range(0, static_cast<int32_t>(colliders.size()));
                candidates.push_back(RandomVertex(colliders[static_cast<std::size_t>(pick)]));
            } else {
                engine::Debug::Log("Emergency! No Mesh Collider found for: " + attachTarget->name());
                candidates.push_back(target->position());
            }
        }
        const auto count = static_cast<int32_t>(candidates.size());
        const Vector3 p1 = candidates[static_cast<std::size_t>(engine::Random::Range(0, count))];
        const Vector3 p2 = candidates[static_cast<std::size_t>(engine::Random::Range(0, count))];
        const float t = engine::Random::Value();
        lastP1 = p1;
        // The centre cancels out, leaving a point on the line between the two vertices: p1 = (0,
        // 2, 0), p2 = (4, 2, 0) and t = 0.25 give (3, 2, 0). With a single candidate the aim is
        // that vertex for any t.
        const Vector3 aim = bounds.center + (p1 - bounds.center) * t + (p2 - bounds.center) * (1.0f - t);
        engine::RaycastHit hit;
        if (!Cast(origin, aim, hit)) continue;
        // The hit is tested, not the aim point, because the ray may strike a nearer part of the
        // target first.
        if (!IsPointOnFrontside(hit.point, camForward, bounds.center) || !band.Contains(hit.point.y)) continue;
        // A surface squarely facing the camera gives 0 degrees. A flat top seen at the default
        // pitch of 38 gives 90 - 38 = 52 and is refused.
        if (params.LimitRotTo45Degrees && Vector3::Angle(camForward, -hit.normal) > 45.0f) continue;
        PlaceObject(attachObject, HitParent(hit, attachTarget), hit.point, hit.normal, params);
        CleanUp(attachTarget, colliders);
        return;
    }

    engine::Debug::LogWarning("ObjectAttachmentUtil:SpawnObject(): Failed to find nice spot on object after " +
                              std::to_string(MaxAttempts) + " retries.");
    engine::RaycastHit hit;
    // The first fallback reuses the last drawn vertex and gives up the band and the angle limit,
    // but still insists on the front side. The second casts straight down on the pivot from above
    // the target and takes whatever it hits.
    if (Cast(origin, lastP1, hit) && IsPointOnFrontside(hit.point, camForward, bounds.center)) {
        engine::Debug::Log("ObjectAttachmentUtil:SpawnObject(): Fallback 1 worked");
        PlaceObject(attachObject, HitParent(hit, attachTarget), hit.point, hit.normal, params);
    } else if (Cast(target->position() + Vector3(0.0f, bounds.size().y + 10.0f, 0.0f), target->position(), hit)) {
        engine::Debug::Log("ObjectAttachmentUtil:SpawnObject(): Fallback 2 worked");
        PlaceObject(attachObject, HitParent(hit, attachTarget), hit.point, hit.normal, params);
    } else {
        engine::Debug::Log("ObjectAttachmentUtil:SpawnObject(): Used Fallback 3 as last resort");
        // Needs no ray at all: the spot is half a unit above the top of the bounds, so a centre at
        // height 1 with a half height of 1 gives 2.5.
        PlaceObject(attachObject, target, bounds.center + Vector3(0.0f, bounds.extents.y + 0.5f, 0.0f), Vector3::up,
                    params);
    }
    CleanUp(attachTarget, colliders);
}

void ObjectAttachmentUtility::PlaceObject(engine::GameObject* instancedObject, engine::Transform* attachParent,
                                          const Vector3& position, const Vector3& normal,
                                          const ObjAttachParams& params) {
    if (instancedObject == nullptr) return;
    engine::Transform* placed = instancedObject->transform();
    const float spread = params.AdditionalRandomRotation;
    // Maps a draw from 0..1 to -spread..spread: a spread of 10 and a draw of 0.75 give 5 degrees.
    const float rx = spread * (engine::Random::Value() - 0.5f) * 2.0f;
    const float ry = spread * (engine::Random::Value() - 0.5f) * 2.0f;
    const float rz = spread * (engine::Random::Value() - 0.5f) * 2.0f;
    const Quaternion random = Quaternion::Euler(rx, ry, rz);

    float bottom = 0.0f;
    if (params.SetObjPivotToBottom) {
        const engine::Bounds own = GameObjectUtils::CalculateObjectBoundsInDefaultRotation(instancedObject);
        bottom = own.center.z - placed->position().z + own.extents.z;
    }
    // Without a main camera the world axes stand in, so placement still works.
    const engine::Camera* camera = engine::Camera::main();
    const Vector3 camForward = camera != nullptr ? camera->transform()->forward() : Vector3::forward;
    const Vector3 camRight = camera != nullptr ? camera->transform()->right() : Vector3::right;
    const Quaternion camRotation = camera != nullptr ? camera->transform()->rotation() : Quaternion::identity;

    Vector3 p = position - normal * bottom + normal * params.PivotHeightOffset + camForward * params.PivotForwardOffset;
    // The height floor comes after the normal and forward offsets, so neither can push the object
    // below it: a height of -0.3 with a floor of 0.1 becomes 0.1.
    if (params.GroundClippingOffset.Enabled) p.y = std::max(p.y, params.GroundClippingOffset.Value);
    // Only the direction is random, turned 0 to 180 degrees about the vertical; the distance is
    // the given offset.
    p += (Quaternion::AngleAxis(engine::Random::Value() * 180.0f, Vector3::up) * camRight) *
         params.RandomHorizontalObjOffset;

    switch (params.ObjectRotation) {
        case ObjAttachRotationMode::FaceCamera: placed->SetRotation(random * camRotation); break;
        case ObjAttachRotationMode::KeepRotation: break;
        case ObjAttachRotationMode::RaycastHitNormal:
            // The object's forward axis points into the surface, tilted by the random turn.
            placed->SetRotation(Quaternion::LookRotation(random * -normal));
            break;
    }
    placed->SetPosition(p);
    // Pose first, parent second: the world pose set above is kept when the parent changes.
    placed->SetParent(attachParent, true);
    // Done last, because turning the object carries its children along. The effects thus get the
    // same world rotation however the object was turned.
    for (engine::ParticleSystem* particles : instancedObject->GetComponentsInChildren<engine::ParticleSystem>(true))
        particles->transform()->SetRotation(Quaternion::Euler(270.0f, 0.0f, 0.0f));
}

}  // namespace tolvan
