#pragma once

// ParticleSystemRenderer: draws the particles of the ParticleSystem on the same object with
// its materials. The particles are data (ParticleSystem.h); its bounds are the object's
// position until a system reports more.

#include "engine/render/Renderer.h"

namespace tolvan::engine {

class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderer() = default;
};

}  // namespace tolvan::engine
