#pragma once

// The view of a quest area: it glows while a minigame of a quest that targets it runs and
// plays a short reaction on each progress step.

#include "core/events/EventSubscription.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Handle.h"
#include "world/records/AreaDesc.h"
#include "world/views/SpawnableObjectView.h"

namespace tolvan {

class Minigame;

class ActorView;

class AreaView : public SpawnableObjectView {
public:
    using BaseView = SpawnableObjectView;
    static constexpr const char* ViewClassName = "AreaView";

    static void RegisterHandlers(ObjViewHandlers::Registrar<AreaView>&) {}

    const ::tolvan::AreaDesc* AreaDesc() const { return dynamic_cast<const ::tolvan::AreaDesc*>(ObjDesc.get()); }

    void OnSpawn(const protocol::ObjectSpawnModule& state) override;
    void OnRemove() override;
    void OnDestroy() override;
    void Interact(ActorView* /*interactor*/) override {}

    // Sets the shape radius, scales the bursts by the new radius over the authored one and
    // puts the particles at the object's origin. A template authored with no radius cannot
    // be scaled: its bursts stay as they are (logged).
    static void UpdateParticleSystemRadius(engine::ParticleSystem& particleSystem, float newRadius);

    // Whether one of the quest's conditions brings objects into this area.
    bool IsAreaQuest(int32_t questDescId) const;

    bool IsActive() const { return areaActive; }
    engine::ParticleSystem* AreaParticles() const { return areaParticles.Get(); }
    engine::ParticleSystem* AreaReactParticles() const { return areaReactParticles.Get(); }

private:
    void OnMinigameStarted(const Minigame* minigame);
    void OnMinigameProgressUpdate(const Minigame* minigame);
    void OnMinigameEnded(const Minigame* minigame);
    bool ConcernsThisArea(const Minigame* minigame) const;
    engine::Handle<engine::ParticleSystem> MakeFeedback(const engine::Template& feedback);

    engine::Handle<engine::ParticleSystem> areaParticles;
    engine::Handle<engine::ParticleSystem> areaReactParticles;
    bool areaActive = false;
    // Scoped: a scene change destroys the view without a removal, and no minigame message
    // may reach it after that.
    EventSubscription minigameStarted;
    EventSubscription minigameProgress;
    EventSubscription minigameEnded;
};

}  // namespace tolvan
