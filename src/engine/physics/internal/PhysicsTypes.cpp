/*
 * Describes the collider and rigidbody fields to the type registry, so that JSON can be read into
 * live components. Most fields go through Setter, which wraps a class's getter and setter in a
 * reader; a mesh is built whole by ReadMesh, and isTrigger is bound directly as a plain member.
 */
#include "engine/physics/internal/PhysicsTypes.h"

#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan::engine {

namespace {

using nlohmann::json;

// A field read through the class's getter and setter, so a refused value keeps the old one.
template <typename T, typename V, typename Get>
void Setter(TypeBuilder<T>& b, const char* name, Get get, void (T::*set)(V)) {
    // The two member pointers are captured by value, so the reader does not lean on Setter's own
    // parameters once Setter has returned.
    b.FieldWith(name, [get, set](T& t, const json& j, ReadContext& c) {
        // A setter that takes const Vector3& makes V a const reference; the decay turns it into a
        // plain Vector3 that the reader can write to.
        std::decay_t<V> v = (t.*get)();
        FieldReader<std::decay_t<V>>::Read(v, j, c);
        (t.*set)(v);
    });
}

// A mesh written out in place: {"name", "vertices": [[x, y, z], ...], "triangles": [i, ...]}.
void ReadMesh(MeshCollider& collider, const json& j, ReadContext& c) {
    // Null takes the mesh away, whereas a value of the wrong kind, below, reports an error and
    // leaves the collider's mesh as it was.
    if (j.is_null()) {
        collider.SetSharedMesh(nullptr);
        return;
    }
    if (!j.is_object()) {
        c.Error("expected a mesh {name, vertices, triangles}");
        return;
    }
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> vertices;
    std::vector<int32_t> triangles;
    // Each key may be absent: the name then keeps its default, and the vertices or triangles stay
    // empty.
    if (auto it = j.find("name"); it != j.end()) FieldReader<std::string>::Read(mesh->name, *it, c);
    if (auto it = j.find("vertices"); it != j.end()) FieldReader<std::vector<Vector3>>::Read(vertices, *it, c);
    if (auto it = j.find("triangles"); it != j.end()) FieldReader<std::vector<int32_t>>::Read(triangles, *it, c);
    // The vertices go in first, because SetTriangles checks the triangles against them.
    mesh->SetVertices(std::move(vertices));
    // A refusal is reported but does not stop the read: the collider still gets the new mesh, with
    // the vertices already set.
    if (!mesh->SetTriangles(std::move(triangles))) c.Error("the mesh's triangles do not fit its vertices");
    mesh->RecalculateBounds();
    collider.SetSharedMesh(std::move(mesh));
}

}  // namespace

void RegisterPhysicsTypes() {
    static bool done = false;
    if (done) return;
    // Set before the first registration, so a call that comes back in while the types are being
    // registered returns at once.
    done = true;

    TypeRegistry::Register<Collider>("Engine.Collider").Base<Component>().Field("isTrigger", &Collider::isTrigger);
    {
        auto b = TypeRegistry::Register<BoxCollider>("Engine.BoxCollider").Base<Collider>();
        Setter(b, "center", &BoxCollider::center, &BoxCollider::SetCenter);
        Setter(b, "size", &BoxCollider::size, &BoxCollider::SetSize);
    }
    {
        auto b = TypeRegistry::Register<SphereCollider>("Engine.SphereCollider").Base<Collider>();
        Setter(b, "center", &SphereCollider::center, &SphereCollider::SetCenter);
        Setter(b, "radius", &SphereCollider::radius, &SphereCollider::SetRadius);
    }
    {
        auto b = TypeRegistry::Register<CapsuleCollider>("Engine.CapsuleCollider").Base<Collider>();
        Setter(b, "center", &CapsuleCollider::center, &CapsuleCollider::SetCenter);
        Setter(b, "radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius);
        Setter(b, "height", &CapsuleCollider::height, &CapsuleCollider::SetHeight);
        Setter(b, "direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
    }
    // ReadMesh already has the signature of a field reader, so it is passed as it is, without a
    // getter or setter pair.
    TypeRegistry::Register<MeshCollider>("Engine.MeshCollider").Base<Collider>().FieldWith("sharedMesh", ReadMesh);
    {
        auto b = TypeRegistry::Register<Rigidbody>("Engine.Rigidbody").Base<Component>();
        Setter(b, "mass", &Rigidbody::mass, &Rigidbody::SetMass);
        Setter(b, "drag", &Rigidbody::drag, &Rigidbody::SetDrag);
        Setter(b, "angularDrag", &Rigidbody::angularDrag, &Rigidbody::SetAngularDrag);
        Setter(b, "isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic);
        Setter(b, "useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity);
        Setter(b, "constraints", &Rigidbody::constraints, &Rigidbody::SetConstraints);
    }
}

}  // namespace tolvan::engine
