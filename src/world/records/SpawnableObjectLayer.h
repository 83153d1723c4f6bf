#pragma once

// Records of the object-spawning family that the client declares but does not use.

#include <cstdint>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/math/Math.h"
#include "engine/math/Rng.h"

namespace tolvan {

class SpawnableObjectData {
public:
    engine::AssetRef Prefab;
    float Radius = 1.0f;
};

class SpawnableObjectDef {
public:
    engine::AssetRef Prefab;
    int32_t SpawnWeight = 50;
};

class SpawnableObjectLayer {
public:
    float ObjectCountFactor = 0.5f;
    float DistanceFactor = 4.0f;
    std::vector<SpawnableObjectDef> SpawnableObjectsDefs;
};

class SpawnedObjectInfo {
public:
    engine::Vector3 Position;

    float Radius() const { return radius; }
    // A negative radius is logged and stored as 0.
    void Radius(float value);

private:
    float radius = 0.0f;
};

// A shared random generator with the default seeding, made on first use.
class RandomHelper {
public:
    static engine::Rng& Shared() {
        static engine::Rng rng;
        return rng;
    }
};

}  // namespace tolvan
