#pragma once

// An effect that removes itself once its particle system has no particles left and emits no
// more.

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class AutoDestroyAfterParticle : public engine::Component {
public:
    engine::Handle<engine::ParticleSystem> ParticleSystem;

    static void RegisterType();

    void Update() override;
};

}  // namespace tolvan
