#pragma once

// The farm-sized navigation surface the navigation benchmarks walk on: 256 m x 256 m of
// ground with 200 carved boxes of 1.5 m to 4 m, one per cell of a 20 x 10 grid with a fixed
// jitter, built once for a whole benchmark run.

#include <utility>
#include <vector>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Player.h"

namespace tolvan::bench {

using namespace tolvan::engine;

constexpr float Half = 128.0f;
constexpr int Columns = 20;
constexpr int Rows = 10;

inline NavMeshBuildSource Ground() {
    NavMeshBuildSource ground;
    ground.shape = NavMeshBuildSourceShape::Box;
    ground.size = Vector3(2.0f * Half, 1.0f, 2.0f * Half);
    ground.transform = Matrix4x4::Translate(Vector3(0.0f, -0.5f, 0.0f));
    return ground;
}

// 200 boxes of 1.5 m to 4 m, one per cell of a 20 x 10 grid with a fixed jitter.
inline std::vector<GameObject*> PlaceObstacles() {
    std::vector<GameObject*> objects;
    unsigned int seed = 12345u;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    const float cellX = 2.0f * Half / Columns, cellZ = 2.0f * Half / Rows;
    for (int r = 0; r < Rows; ++r) {
        for (int c = 0; c < Columns; ++c) {
            GameObject* object = GameObject::Create("Obstacle");
            object->transform()->SetPosition({-Half + (c + 0.5f) * cellX + (next() - 0.5f) * 4.0f, 0.0f,
                                              -Half + (r + 0.5f) * cellZ + (next() - 0.5f) * 4.0f});
            auto* obstacle = object->AddComponent<NavMeshObstacle>();
            obstacle->shape = NavMeshObstacleShape::Box;
            obstacle->size = Vector3(1.5f + next() * 2.5f, 2.0f, 1.5f + next() * 2.5f);
            obstacle->carving = true;
            objects.push_back(object);
        }
    }
    return objects;
}

// One player for the whole run (the engine allows one at a time).
struct Farm {
    Player player;
    std::vector<GameObject*> obstacles = PlaceObstacles();
    NavMeshSurface* surface = nullptr;

    Farm() {
        player.RunFrames(1);  // the obstacles' cuts exist before the surface
        GameObject* object = GameObject::Create("Farm");
        object->SetActive(false);
        surface = object->AddComponent<NavMeshSurface>();
        surface->collectObjects = CollectObjects::Children;
        surface->SetSources({Ground()});
        object->SetActive(true);
    }
    void UseObstacles(bool on) {
        for (GameObject* o : obstacles) o->SetActive(on);
        player.RunFrames(1);
        surface->BuildNavMesh();
    }
};

inline Farm& TheFarm() {
    static Farm farm;
    return farm;
}

// Across the farm between the grid's cell corners, clear of every box.
inline std::vector<std::pair<Vector3, Vector3>> Crossings() {
    std::vector<std::pair<Vector3, Vector3>> pairs;
    const float cellX = 2.0f * Half / Columns, cellZ = 2.0f * Half / Rows;
    for (int k = 1; k < Rows; ++k)
        pairs.emplace_back(Vector3(-Half + cellX, 0.0f, -Half + k * cellZ),
                           Vector3(Half - cellX, 0.0f, Half - k * cellZ));
    return pairs;
}

}  // namespace tolvan::bench
