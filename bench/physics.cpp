// Ray queries against 10,000 colliders of every kind spread over a 256 m square: the tree of
// world boxes beside a brute-force pass that tests every collider (goal: the tree at least
// 20x faster and under 2 us a ray). The `mismatches` counter compares both answers. A ray after
// one collider moved shows the cost of finding what moved.

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/math/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Player.h"

namespace {

using namespace tolvan::engine;

// Scene deals the kinds out by i % 4, so there are 2,500 each of boxes, spheres, capsules and
// meshes.
constexpr int ColliderCount = 10000;
constexpr float Side = 256.0f;
constexpr int RayCount = 4096;

// A unit cube centred on the origin with eight shared corners, so an object's local scale is
// directly its edge lengths.
std::shared_ptr<Mesh> CubeMesh() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-0.5f, -0.5f, -0.5f},
                       {0.5f, -0.5f, -0.5f},
                       {0.5f, 0.5f, -0.5f},
                       {-0.5f, 0.5f, -0.5f},
                       {-0.5f, -0.5f, 0.5f},
                       {0.5f, -0.5f, 0.5f},
                       {0.5f, 0.5f, 0.5f},
                       {-0.5f, 0.5f, 0.5f}});
    // Two triangles a face: 0 2 1 and 0 3 2 close the side at z = -0.5. All twelve are wound
    // alike, with (b - a) x (c - a) pointing out of the cube; keep that when editing the list.
    mesh->SetTriangles(
        {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 3, 6, 2, 3, 7, 6, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5});
    mesh->RecalculateBounds();
    return mesh;
}

// The colliders are borrowed pointers into objects that nothing here destroys, so they stay usable
// for the whole run. The player is the first member and so is set up before the constructor body
// creates any object.
struct Scene {
    Player player;
    std::vector<Collider*> colliders;
    std::vector<Ray> downRays;
    std::vector<Ray> flatRays;

    Scene() {
        // The fixed seed gives every run of the program the same layout and rays, so timings can
        // be compared between runs. Adding or reordering a draw below changes everything drawn
        // after it.
        std::mt19937 random(1234);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        auto between = [&](float a, float b) { return a + (b - a) * unit(random); };
        const std::shared_ptr<Mesh> cube = CubeMesh();
        for (int i = 0; i < ColliderCount; ++i) {
            GameObject* object = GameObject::Create("Item");
            object->transform()->SetPosition(Vector3(between(0, Side), between(0, 3), between(0, Side)));
            object->transform()->SetEulerAngles(Vector3(0, between(0, 360), 0));
            switch (i % 4) {
                case 0: {
                    auto* box = object->AddComponent<BoxCollider>();
                    box->SetSize(Vector3(between(0.5f, 3), between(0.5f, 3), between(0.5f, 3)));
                    colliders.push_back(box);
                    break;
                }
                case 1: {
                    auto* sphere = object->AddComponent<SphereCollider>();
                    sphere->SetRadius(between(0.25f, 1.5f));
                    colliders.push_back(sphere);
                    break;
                }
                case 2: {
                    auto* capsule = object->AddComponent<CapsuleCollider>();
                    capsule->SetRadius(between(0.25f, 0.75f));
                    capsule->SetHeight(between(1, 4));
                    // Capsules get i = 2, 6, 10 and so on, which gives directions 2, 0, 1 in turn,
                    // so all three occur.
                    capsule->SetDirection(i % 3);
                    colliders.push_back(capsule);
                    break;
                }
                default: {
                    // The mesh has no size of its own to set, so the scale gives it the same 0.5
                    // to 3 range as the boxes.
                    object->transform()->SetLocalScale(Vector3(between(0.5f, 3), between(0.5f, 3), between(0.5f, 3)));
                    auto* mesh = object->AddComponent<MeshCollider>();
                    mesh->SetSharedMesh(cube);
                    colliders.push_back(mesh);
                    break;
                }
            }
        }
        for (int i = 0; i < RayCount; ++i) {
            // Starts above everything: centres lie below y = 3 and no shape reaches more than
            // about 2.6 from its centre. With the 40 m limit used below, a ray ends at y = -20,
            // past the whole layer.
            downRays.emplace_back(Vector3(between(0, Side), 20, between(0, Side)), Vector3::down);
            const float angle = between(0, 2 * Mathf::PI);
            // Nearly level, so a ray can pass many colliders before it hits. At the steepest
            // slope, 0.05, it climbs or sinks 12.8 m over 256 m and may leave the layer.
            flatRays.emplace_back(Vector3(between(0, Side), between(0.2f, 2.8f), between(0, Side)),
                                  Vector3(std::cos(angle), between(-0.05f, 0.05f), std::sin(angle)));
        }
        // Done here so that the first timed ray does not pay for the building.
        Physics::Raycast(downRays[0]);  // the tree is built
    }
};

// Built on the first call, which the benchmarks make before their timed loops. All of them share
// this one scene, so colliders moved by one benchmark stay moved for those that run later.
Scene& TheScene() {
    static Scene scene;
    return scene;
}

bool BruteForce(const Scene& scene, const Ray& ray, float maxDistance, RaycastHit& nearest) {
    bool found = false;
    RaycastHit hit;
    for (Collider* collider : scene.colliders) {
        // The best distance so far becomes the limit for the next collider: after a hit at 12 m,
        // the rest are tested only up to 12 m. So the last hit accepted is the nearest, and
        // `nearest` is left alone when nothing is hit.
        if (collider->Raycast(ray, hit, found ? nearest.distance : maxDistance)) {
            nearest = hit;
            found = true;
        }
    }
    return found;
}

void RunTree(benchmark::State& state, const std::vector<Ray>& rays, float maxDistance) {
    std::size_t next = 0;
    std::int64_t hits = 0;
    RaycastHit hit;
    for (auto _ : state) {
        hits += Physics::Raycast(rays[next], hit, maxDistance) ? 1 : 0;
        // Wraps around the set, so iteration 4,097 starts again at the first ray.
        next = (next + 1) % rays.size();
    }
    state.counters["hitRate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

// The same loop as RunTree with only the query exchanged, so the two times compare directly. The
// hit rates need not agree: the slower pass may run fewer iterations and so cover fewer rays.
// Mismatches compares the answers ray by ray instead.
void RunBrute(benchmark::State& state, const std::vector<Ray>& rays, float maxDistance) {
    const Scene& scene = TheScene();
    std::size_t next = 0;
    std::int64_t hits = 0;
    RaycastHit hit;
    for (auto _ : state) {
        hits += BruteForce(scene, rays[next], maxDistance, hit) ? 1 : 0;
        next = (next + 1) % rays.size();
    }
    state.counters["hitRate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

// Both answers for every ray of the set: the same collider at the same distance.
int Mismatches(const std::vector<Ray>& rays, float maxDistance) {
    const Scene& scene = TheScene();
    int mismatches = 0;
    for (const Ray& ray : rays) {
        RaycastHit tree;
        RaycastHit brute;
        // BruteForce does not choose by layer, so the tree is asked for all layers too.
        const bool a = Physics::Raycast(ray, tree, maxDistance, Physics::AllLayers);
        const bool b = BruteForce(scene, ray, maxDistance, brute);
        // Distances are looked at only when both found a hit, since a miss leaves none to compare.
        // The tolerance absorbs rounding.
        if (a != b || (a && std::abs(tree.distance - brute.distance) > 1e-4f)) ++mismatches;
    }
    return mismatches;
}

void BM_RaycastDownTree(benchmark::State& state) {
    RunTree(state, TheScene().downRays, 40.0f);
    // Comes after the timed loop, as it costs 4,096 brute-force passes over 10,000 colliders,
    // about 41 million tests. The library may call this function several times while it settles
    // the iteration count, and each call repeats the check.
    state.counters["mismatches"] = Mismatches(TheScene().downRays, 40.0f);
}
BENCHMARK(BM_RaycastDownTree)->Unit(benchmark::kMicrosecond);

void BM_RaycastDownBruteForce(benchmark::State& state) { RunBrute(state, TheScene().downRays, 40.0f); }
BENCHMARK(BM_RaycastDownBruteForce)->Unit(benchmark::kMicrosecond);

void BM_RaycastFlatTree(benchmark::State& state) {
    RunTree(state, TheScene().flatRays, Side);
    state.counters["mismatches"] = Mismatches(TheScene().flatRays, Side);
}
BENCHMARK(BM_RaycastFlatTree)->Unit(benchmark::kMicrosecond);

void BM_RaycastFlatBruteForce(benchmark::State& state) { RunBrute(state, TheScene().flatRays, Side); }
BENCHMARK(BM_RaycastFlatBruteForce)->Unit(benchmark::kMicrosecond);

// One collider moves before each ray: the cost of finding what moved (every collider checks
// its parent chain once something did) and of refitting the tree.
void BM_RaycastDownAfterOneMove(benchmark::State& state) {
    Scene& scene = TheScene();
    std::size_t next = 0;
    RaycastHit hit;
    for (auto _ : state) {
        // Colliders and rays wrap separately: iteration 10,000 is back at collider 0 but uses ray
        // 1,808, so the pairs keep changing.
        Transform* moved = scene.colliders[next % scene.colliders.size()]->transform();
        // The shifts add up: each full round of 10,000 iterations leaves every collider another
        // centimetre along x.
        moved->SetPosition(moved->position() + Vector3(0.01f, 0, 0));
        benchmark::DoNotOptimize(Physics::Raycast(scene.downRays[next % scene.downRays.size()], hit, 40.0f));
        ++next;
    }
}
BENCHMARK(BM_RaycastDownAfterOneMove)->Unit(benchmark::kMicrosecond);

// A 2 m box turned about Y, as a placement check asks, at random places.
void BM_OverlapBoxTree(benchmark::State& state) {
    const Scene& scene = TheScene();
    std::size_t next = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        // Only x and z of the ray's origin are used, as a ready-made random place. With its centre
        // at y = 1 the box spans heights 0 to 2, inside the layer of colliders.
        const Ray& ray = scene.downRays[next];
        found +=
            Physics::OverlapBox(Vector3(ray.origin.x, 1, ray.origin.z), Vector3(1, 1, 1), Quaternion::Euler(0, 30, 0))
                .size();
        next = (next + 1) % scene.downRays.size();
    }
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapBoxTree)->Unit(benchmark::kMicrosecond);

}  // namespace
