#pragma once

// One shader time for the whole process, so that every animated material (water, foliage)
// moves in step with the objects that follow it on the CPU side.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class ShaderClock : public engine::Component {
public:
    static void RegisterType();

    // The last clock created; not cleared when it goes.
    static engine::Handle<ShaderClock> Instance;
    static float Time;

    static float GetTime();
    static void UpdateGlobalShaderTime();

    void Awake() override;
    void Update() override { UpdateGlobalShaderTime(); }
};

}  // namespace tolvan
