#pragma once

// Bobs its object on an animated water surface, on the wave the water's material draws:
// the wave's parameters come from that material, its time from the shader clock.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

namespace engine {
class GameObject;
}

class WaterBuoyance : public engine::Component {
public:
    static void RegisterType();

    void Start() override;
    void Update() override { AdaptToWave(); }

    void ReadParameters();
    void AdaptToWave();

    std::string WaterShaderName;
    engine::Handle<engine::GameObject> WaterPlane;
    float WaveAmplitude = 0.0f;
    float WaveHeight = 0.0f;
    float WaveSpeed = 0.0f;
};

}  // namespace tolvan
