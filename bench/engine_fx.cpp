// The engine's rigid bodies, culling groups and mesh combining, each beside its baseline in
// the same run:
//   RigidBodies/Ours vs RigidBodies/BulletDirect: 1,000 falling boxes, one fixed step a frame,
//     300 frames each from the same start (goal: ours within 10 % of Bullet alone).
//   Culling/Group vs Culling/PlainLoop: 10,000 spheres against a camera's view per frame
//     (goal: the group at most 0.1 ms).
//   Combine/Ours vs Combine/CopyOnly: 1,000 meshes of 500 vertices into one (goal: within 3x
//     of copying the same vertex data).

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CullingGroup.h"
#include "engine/camera/internal/Frustum.h"
#include "engine/math/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/RigidbodyWorld.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Player.h"

namespace {

using namespace tolvan::engine;

// Times three engine subsystems against hand-written baselines that do the same core work with
// less machinery. Each pair takes its input from one shared generator, BodyStart, Spheres or
// Meshes, whose output is the same on every call, so both sides start from identical data. One
// iteration is one physics step, one culling pass or one whole combine, with the setup done before
// the loop. Settings written out on both sides, such as the ground box or the camera's turn, have
// to be changed together to keep a pair comparable.
constexpr int BodyCount = 1000;
constexpr int Frames = 300;
constexpr float Step = 0.02f;

// Stacks the bodies 10 x 10 x 10 at 1.5 m spacing: the units digit of i picks x, the tens digit z
// and the hundreds digit the layer. Body 437 starts at x = 10.5, y = 7, z = 4.5.
Vector3 BodyStart(int i) { return Vector3(float(i % 10) * 1.5f, 1.0f + float(i / 100) * 1.5f, float(i / 10 % 10) * 1.5f); }

void RigidBodiesOurs(benchmark::State& state) {
    Player player;
    GameObject* ground = GameObject::Create("Ground");
    // Height 1 around y = -0.5 puts the top at y = 0. The 60 m sides centred on 7 reach from -23
    // to 37, well beyond the stack's 0 to 13.5.
    ground->transform()->SetPosition({7, -0.5f, 7});
    ground->AddComponent<BoxCollider>()->SetSize({60, 1, 60});
    for (int i = 0; i < BodyCount; ++i) {
        GameObject* box = GameObject::Create("Box");
        box->transform()->SetPosition(BodyStart(i));
        box->AddComponent<BoxCollider>();
        box->AddComponent<Rigidbody>();
    }
    // Steps the physics world directly instead of running player frames, so the rest of the frame
    // is not in the figure.
    for (auto _ : state) RigidbodyWorld::Get().StepOnce(Step);
    state.counters["bodies"] = static_cast<double>(RigidbodyWorld::Get().bodyCount());
}

void RigidBodiesBulletDirect(benchmark::State& state) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // The world keeps pointers to the four objects above, so it is declared after them and
    // destroyed before them.
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity(btVector3(0, -9.81f, 0));
    // Bullet takes half extents, so this is the same 60 x 1 x 60 ground as in RigidBodiesOurs.
    btBoxShape groundShape(btVector3(30, 0.5f, 30));
    btCollisionObject groundObject;
    groundObject.setCollisionShape(&groundShape);
    groundObject.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(7, -0.5f, 7)));
    world.addCollisionObject(&groundObject, btBroadphaseProxy::StaticFilter,
                             btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    btBoxShape boxShape(btVector3(0.5f, 0.5f, 0.5f));
    btVector3 inertia;
    // One shape and one inertia serve every body, as all are unit boxes of mass 1.
    boxShape.calculateLocalInertia(1.0f, inertia);
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    for (int i = 0; i < BodyCount; ++i) {
        // The null motion state means Bullet has nowhere to fetch a start pose from, so the
        // transform is set by hand before the body joins the world.
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &boxShape, inertia);
        auto body = std::make_unique<btRigidBody>(info);
        const Vector3 p = BodyStart(i);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        body->setFriction(0.6f);
        // The angular damping is about 0.0476, which leaves 1 / 1.05 of the spin. Bullet raises
        // that factor to the power of the step time, so a free body loses about 4.8 % of its spin
        // per second.
        body->setDamping(0.0f, 0.05f / 1.05f);
        world.addRigidBody(body.get());
        bodies.push_back(std::move(body));
    }
    // With 0 as the maximum of substeps, Bullet makes one step of exactly the time passed in and
    // keeps no remainder for later.
    for (auto _ : state) world.stepSimulation(Step, 0, Step);
    // The world holds raw pointers and does not own the bodies. The vector is destroyed before the
    // world, so they have to leave it first.
    for (auto& body : bodies) world.removeRigidBody(body.get());
    world.removeCollisionObject(&groundObject);
}

constexpr int SphereCount = 10000;

std::vector<BoundingSphere> Spheres() {
    // The fixed seed gives both culling benchmarks the same spheres. They fill a flat slab, 200 m
    // each way in x and z but 20 m in y.
    std::mt19937 random(99);
    std::uniform_real_distribution<float> around(-200.0f, 200.0f);
    std::vector<BoundingSphere> spheres(SphereCount);
    for (BoundingSphere& s : spheres) s = {{around(random), around(random) * 0.1f, around(random)}, 1.5f};
    return spheres;
}

void CullingGroupBench(benchmark::State& state) {
    Player player;
    Camera* camera = GameObject::Create("Eye")->AddComponent<Camera>();
    std::vector<BoundingSphere> spheres = Spheres();
    CullingGroup group;
    group.SetTargetCamera(camera);
    group.SetBoundingSpheres(spheres);
    int changes = 0;
    group.onStateChanged = [&changes](const CullingGroupEvent&) { ++changes; };
    float yaw = 0.0f;
    for (auto _ : state) {
        // The camera turns a little each frame, so some spheres change every time.
        camera->transform()->SetRotation(Quaternion::Euler(0, yaw += 0.5f, 0));
        group.Evaluate();
    }
    // kAvgIterations divides the total by the number of iterations, which turns it into changes
    // per frame.
    state.counters["changes/frame"] = benchmark::Counter(changes, benchmark::Counter::kAvgIterations);
}

void CullingPlainLoop(benchmark::State& state) {
    Player player;
    Camera* camera = GameObject::Create("Eye")->AddComponent<Camera>();
    const std::vector<BoundingSphere> spheres = Spheres();
    std::vector<std::uint8_t> visible(spheres.size());
    float yaw = 0.0f;
    for (auto _ : state) {
        camera->transform()->SetRotation(Quaternion::Euler(0, yaw += 0.5f, 0));
        const Frustum f = Frustum::Of(*camera);
        for (std::size_t i = 0; i < spheres.size(); ++i) {
            const BoundingSphere& s = spheres[i];
            bool in = true;
            // A sphere is out once its centre lies more than its radius behind one plane. With
            // radius 1.5, a signed distance of -1 still counts as in and -2 as out.
            for (const Vector4& p : f.planes) in = in && p.x * s.position.x + p.y * s.position.y + p.z * s.position.z + p.w >= -s.radius;
            visible[i] = in ? 1 : 0;
        }
        benchmark::DoNotOptimize(visible.data());
    }
}

constexpr int MeshCount = 1000;
constexpr int MeshSide = 25;  // 25 x 20 = 500 vertices

std::vector<CombineInstance> Meshes() {
    std::vector<CombineInstance> instances;
    // All 1,000 instances point to this one grid and differ in their matrix alone, so the source
    // data stays small while the combined mesh gets 500,000 vertices.
    auto grid = std::make_shared<Mesh>();
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int32_t> triangles;
    for (int z = 0; z < 20; ++z)
        for (int x = 0; x < MeshSide; ++x) {
            vertices.push_back({float(x), 0, float(z)});
            normals.push_back({0, 1, 0});
            uv.push_back({float(x) / MeshSide, float(z) / 20});
        }
    for (int z = 0; z + 1 < 20; ++z)
        for (int x = 0; x + 1 < MeshSide; ++x) {
            // Vertices are stored row by row, so a + MeshSide is the same column one row on. For x
            // = 2, z = 1, a is 27 and the cell becomes triangles 27, 52, 28 and 28, 52, 53. The
            // grid has 24 x 19 cells, or 912 triangles.
            const int a = z * MeshSide + x;
            triangles.insert(triangles.end(), {a, a + MeshSide, a + 1, a + 1, a + MeshSide, a + MeshSide + 1});
        }
    grid->SetVertices(vertices);
    grid->SetNormals(normals);
    grid->SetUVs(uv);
    grid->SetTriangles(triangles);
    for (int i = 0; i < MeshCount; ++i)
        instances.push_back({grid, 0, Matrix4x4::TRS({float(i), 0, 0}, Quaternion::Euler(0, float(i), 0), {1, 1, 1})});
    return instances;
}

void CombineOurs(benchmark::State& state) {
    const std::vector<CombineInstance> instances = Meshes();
    for (auto _ : state) {
        // A new Mesh per iteration keeps the allocation of the result in the timing, as the fresh
        // vectors do in CombineCopyOnly.
        Mesh combined;
        combined.CombineMeshes(instances);
        benchmark::DoNotOptimize(combined.vertices().data());
    }
}

void CombineCopyOnly(benchmark::State& state) {
    const std::vector<CombineInstance> instances = Meshes();
    for (auto _ : state) {
        std::vector<Vector3> vertices, normals;
        std::vector<Vector2> uv;
        std::vector<int32_t> triangles;
        for (const CombineInstance& c : instances) {
            const Mesh& m = *c.mesh;
            // Read before this mesh's vertices are appended, since its indices must be shifted by
            // what came before: in the second mesh base is 500 and index 27 becomes 527. Positions
            // are copied without applying the instance's matrix.
            const auto base = static_cast<int32_t>(vertices.size());
            vertices.insert(vertices.end(), m.vertices().begin(), m.vertices().end());
            normals.insert(normals.end(), m.normals().begin(), m.normals().end());
            uv.insert(uv.end(), m.uv().begin(), m.uv().end());
            for (int32_t t : m.GetTriangles(0)) triangles.push_back(base + t);
        }
        benchmark::DoNotOptimize(vertices.data());
        benchmark::DoNotOptimize(triangles.data());
    }
}

}  // namespace

// The count is fixed because the cost of a step changes as the boxes fall and pile up. Both sides
// thus cover the same 300 steps of 0.02 s, or 6 simulated seconds.
BENCHMARK(RigidBodiesOurs)->Name("RigidBodies/Ours")->Iterations(Frames)->Unit(benchmark::kMillisecond);
BENCHMARK(RigidBodiesBulletDirect)->Name("RigidBodies/BulletDirect")->Iterations(Frames)->Unit(benchmark::kMillisecond);
BENCHMARK(CullingGroupBench)->Name("Culling/Group")->Unit(benchmark::kMicrosecond);
BENCHMARK(CullingPlainLoop)->Name("Culling/PlainLoop")->Unit(benchmark::kMicrosecond);
BENCHMARK(CombineOurs)->Name("Combine/Ours")->Unit(benchmark::kMillisecond);
BENCHMARK(CombineCopyOnly)->Name("Combine/CopyOnly")->Unit(benchmark::kMillisecond);
