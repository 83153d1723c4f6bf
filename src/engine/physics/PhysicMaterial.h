#pragma once

// PhysicMaterial: how a collider's surface meets another in the rigid-body step. Shared by
// every collider it is put on. Bullet combines the two surfaces of a contact by multiplying
// their values, so two surfaces of 0.6 grip with 0.36.

#include <string>

namespace tolvan::engine {

class PhysicMaterial {
public:
    PhysicMaterial() = default;
    explicit PhysicMaterial(std::string materialName) : name(std::move(materialName)) {}

    std::string name;
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    // 0 does not bounce, 1 keeps all of its speed.
    float bounciness = 0.0f;
};

}  // namespace tolvan::engine
