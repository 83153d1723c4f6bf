// Baking farm scenery grown to 5,000 renderers (five materials, one in ten under a night
// filter) through the mesh bakery, against copying the same vertex data into one buffer per
// material under the same matrices: the bakery's grouping and bookkeeping is the difference.
// The bytes of vertex data the bake makes are reported ("mesh_bytes"), and for both the
// highest heap the work reached above what was live before it ("peak_heap_mb"). Then the
// polygon tool's triangulation of a 10,000-vertex outline with 50 holes.

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "render/mesh/Poly2Mesh.h"
#include "render/mesh/TolvanMeshBakery.h"
#include "render/mood/LevelMoodFilteredObject.h"

namespace {

// Live heap bytes as the allocator counts them, and the highest they reached since the
// last reset: one thread only, which is all this program runs its work on.
std::size_t liveHeapBytes = 0;
std::size_t peakHeapBytes = 0;

}  // namespace

namespace {

void* Acquire(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    liveHeapBytes += malloc_usable_size(block);
    peakHeapBytes = std::max(peakHeapBytes, liveHeapBytes);
    return block;
}

void Release(void* block) noexcept {
    if (block != nullptr) liveHeapBytes -= malloc_usable_size(block);
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return Acquire(size); }
void* operator new[](std::size_t size) { return Acquire(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }

namespace {

using namespace tolvan;

// The heap one measured piece of work raised above what was live when it started.
class HeapPeak {
public:
    HeapPeak() : start_(liveHeapBytes) { peakHeapBytes = liveHeapBytes; }
    double Megabytes() const { return static_cast<double>(peakHeapBytes - start_) / (1024.0 * 1024.0); }

private:
    std::size_t start_;
};

struct Scenery {
    explicit Scenery(int count) {
        root = engine::GameObject::Create("Scenery");
        night = engine::GameObject::Create("Night", root->transform());
        night->AddComponent<LevelMoodFilteredObject>()->MoodShowFlags = LevelMood::Night;
        std::vector<std::shared_ptr<engine::Material>> materials;
        for (int m = 0; m < 5; ++m) {
            materials.push_back(std::make_shared<engine::Material>("Tolvan/Vertex Color Diffuse"));
            materials.back()->name = "Prop " + std::to_string(m);
        }
        const auto cube = engine::MeshLibrary::Get("Cube");
        for (int i = 0; i < count; ++i) {
            engine::GameObject* object =
                engine::GameObject::Create("Prop", (i % 10 == 0 ? night : root)->transform());
            object->transform()->SetPosition({static_cast<float>(i % 70), 0.0f, static_cast<float>(i / 70)});
            object->AddComponent<engine::MeshFilter>()->SetSharedMesh(cube);
            auto* renderer = object->AddComponent<engine::MeshRenderer>();
            renderer->SetSharedMaterial(materials[static_cast<std::size_t>(i % 5)]);
            renderers.push_back(renderer);
        }
    }
    ~Scenery() { engine::Object::DestroyImmediate(root); }

    engine::GameObject* root = nullptr;
    engine::GameObject* night = nullptr;
    std::vector<engine::Renderer*> renderers;
};

std::size_t VertexBytes(const engine::Mesh& mesh) {
    return mesh.vertices().size() * sizeof(engine::Vector3) + mesh.normals().size() * sizeof(engine::Vector3) +
           mesh.uv().size() * sizeof(engine::Vector2) + mesh.colors().size() * sizeof(engine::Color) +
           mesh.triangles().size() * sizeof(int32_t);
}

void BM_BakeScenery(benchmark::State& state) {
    Scenery scenery(static_cast<int>(state.range(0)));
    engine::GameObject* results = engine::GameObject::Create("Results");
    std::size_t bytes = 0;
    std::size_t meshes = 0;
    double peak = 0.0;
    for (auto _ : state) {
        const HeapPeak heap;
        const auto baked = TolvanMeshBakery::Bake(scenery.renderers, results->transform(), false, false, "", {});
        state.PauseTiming();
        peak = std::max(peak, heap.Megabytes());
        meshes = baked.size();
        bytes = 0;
        for (const engine::GameObject* object : baked)
            if (const auto* filter = object->GetComponent<engine::MeshFilter>()) bytes += VertexBytes(*filter->sharedMesh());
        for (std::size_t i = results->ChildObjectCount(); i-- > 0;) engine::Object::DestroyImmediate(results->ChildObject(i));
        state.ResumeTiming();
    }
    engine::Object::DestroyImmediate(results);
    state.counters["meshes"] = static_cast<double>(meshes);
    state.counters["mesh_bytes"] = static_cast<double>(bytes);
    state.counters["peak_heap_mb"] = peak;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BakeScenery)->Arg(5000)->Unit(benchmark::kMillisecond);

// The same vertices, normals, uvs and indices moved under the same matrices into one
// buffer per material: the least a bake must do.
void BM_CopySameVertexData(benchmark::State& state) {
    Scenery scenery(static_cast<int>(state.range(0)));
    double peak = 0.0;
    for (auto _ : state) {
        const HeapPeak heap;
        std::vector<engine::Vector3> positions[5];
        std::vector<engine::Vector3> normals[5];
        std::vector<engine::Vector2> uvs[5];
        std::vector<int32_t> indices[5];
        for (std::size_t i = 0; i < scenery.renderers.size(); ++i) {
            const engine::Renderer* renderer = scenery.renderers[i];
            const engine::Mesh& mesh = *renderer->GetComponent<engine::MeshFilter>()->sharedMesh();
            const engine::Matrix4x4 m = renderer->transform()->localToWorldMatrix();
            const std::size_t slot = i % 5;
            const auto base = static_cast<int32_t>(positions[slot].size());
            for (const engine::Vector3& v : mesh.vertices()) positions[slot].push_back(m.MultiplyPoint3x4(v));
            for (const engine::Vector3& n : mesh.normals()) normals[slot].push_back(m.MultiplyVector(n));
            uvs[slot].insert(uvs[slot].end(), mesh.uv().begin(), mesh.uv().end());
            for (int32_t index : mesh.GetTriangles(0)) indices[slot].push_back(base + index);
        }
        benchmark::DoNotOptimize(positions);
        benchmark::DoNotOptimize(indices);
        peak = std::max(peak, heap.Megabytes());
    }
    state.counters["peak_heap_mb"] = peak;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CopySameVertexData)->Arg(5000)->Unit(benchmark::kMillisecond);

std::vector<engine::Vector3> Ring(float cx, float cz, float radius, int points, bool clockwise) {
    std::vector<engine::Vector3> ring;
    for (int i = 0; i < points; ++i) {
        const float a = 6.2831853f * static_cast<float>(clockwise ? points - i : i) / static_cast<float>(points);
        ring.push_back({cx + radius * std::cos(a), 0.0f, cz + radius * std::sin(a)});
    }
    return ring;
}

void BM_PolygonWithHoles(benchmark::State& state) {
    Poly2Mesh::Polygon polygon;
    polygon.outside = Ring(0.0f, 0.0f, 100.0f, static_cast<int>(state.range(0)), false);
    for (int h = 0; h < 50; ++h) {
        const float x = -60.0f + 17.0f * static_cast<float>(h % 8);
        const float z = -60.0f + 17.0f * static_cast<float>(h / 8);
        polygon.holes.push_back(Ring(x, z, 5.0f, 12, true));
    }
    const Poly2MeshSteinerSettings plain(false, 1.0f, 0.0f);
    std::size_t triangles = 0;
    for (auto _ : state) {
        Poly2Mesh::Polygon copy = polygon;
        const auto mesh = Poly2Mesh::CreateMesh(copy, plain);
        triangles = mesh ? mesh->triangles().size() / 3 : 0;
        benchmark::DoNotOptimize(mesh);
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_PolygonWithHoles)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
