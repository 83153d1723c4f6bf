/*
 * Connects minigame messages to the particle effects of one area. Spawning builds a glow and a
 * reaction from the area's desc, sizes both to its radius and subscribes to the start, progress
 * and end of minigames. Each message is first matched to this area through the conditions of the
 * minigame's current quest. A start then shows the glow, a progress step replays the reaction and
 * an end hides the glow again.
 */
#include "world/views/AreaView.h"

#include <memory>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "minigames/Minigame.h"
#include "quests/records/ConditionObjectsInsideArea.h"
#include "quests/records/QuestDesc.h"
#include "world/frontend/FrontEnd.h"
#include "world/assets/TemplateAsset.h"

namespace tolvan {

// The two feedback templates go through the template reader; the source id is an ordinary field.
void AreaDesc::RegisterType() {
    engine::TypeRegistry::Register<::tolvan::AreaDesc>("Tolvan.AreaDesc")
        .Base<SpawnableObjectDesc>()
        .FieldWith("AreaFeedback",
                   [](::tolvan::AreaDesc& desc, const nlohmann::json& value, engine::ReadContext& context) {
                       TemplateAsset::ReadField(desc.AreaFeedback, value, context);
                   })
        .FieldWith("AreaReactFeedback",
                   [](::tolvan::AreaDesc& desc, const nlohmann::json& value, engine::ReadContext& context) {
                       TemplateAsset::ReadField(desc.AreaReactFeedback, value, context);
                   })
        .Field("sourceDescId", &::tolvan::AreaDesc::sourceDescId);
}

void AreaView::UpdateParticleSystemRadius(engine::ParticleSystem& particleSystem, float newRadius) {
    // Read before the radius is overwritten, because the burst factor needs the old value.
    const float authored = particleSystem.shape.radius;
    particleSystem.shape.radius = newRadius;
    if (authored > 0.0f) {
        const float factor = newRadius / authored;
        for (engine::ParticleSystemBurst& burst : particleSystem.emission.bursts) {
            // Counts are cut to whole numbers: authored at radius 2 and shown at 5, the factor is
            // 2.5, so a burst of 10 becomes 25 and one of 3 becomes 7. When an area shrinks, a
            // small burst can drop to 0.
            burst.minCount = static_cast<int>(static_cast<float>(burst.minCount) * factor);
            burst.maxCount = static_cast<int>(static_cast<float>(burst.maxCount) * factor);
        }
    } else if (!particleSystem.emission.bursts.empty()) {
        engine::Debug::LogErrorFormat(
            "AreaView: particle template \"{}\" was authored with radius {}; its bursts are not scaled",
            particleSystem.gameObject()->name(), authored);
    }
    particleSystem.transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
}

// Gives an empty handle when the desc names no template, when nothing could be created or when the
// instance has no particle system. The users of the handles check for that, so an area without
// feedback still follows its minigames.
engine::Handle<engine::ParticleSystem> AreaView::MakeFeedback(const engine::Template& feedback) {
    if (feedback.empty()) return {};
    engine::GameObject* instance = feedback.Instantiate(transform());
    if (instance == nullptr) return {};
    auto* particles = instance->GetComponentInChildren<engine::ParticleSystem>(true);
    if (particles == nullptr) {
        engine::Debug::LogErrorFormat("AreaView: feedback \"{}\" has no particle system", feedback.name());
        return {};
    }
    const ::tolvan::AreaDesc* desc = AreaDesc();
    UpdateParticleSystemRadius(*particles, desc != nullptr ? desc->radius : 0.0f);
    return engine::Handle<engine::ParticleSystem>(particles);
}

void AreaView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    SpawnableObjectView::OnSpawn(state);
    if (const ::tolvan::AreaDesc* desc = AreaDesc()) {
        areaParticles = MakeFeedback(desc->AreaFeedback);
        // The glow is switched off as a whole object, while the reaction below is merely stopped.
        // Its object is left as it is, so a progress step can play it without activating anything.
        if (engine::ParticleSystem* glow = areaParticles.Get()) glow->gameObject()->SetActive(false);
        areaReactParticles = MakeFeedback(desc->AreaReactFeedback);
        if (engine::ParticleSystem* react = areaReactParticles.Get()) react->Stop();
    }
    EventBus& bus = Game::EventBus();
    minigameStarted = EventSubscription::Listen<TolvanEvent::MinigameStarted>(bus, this, &AreaView::OnMinigameStarted);
    minigameProgress =
        EventSubscription::Listen<TolvanEvent::MinigameProgressUpdate>(bus, this, &AreaView::OnMinigameProgressUpdate);
    minigameEnded = EventSubscription::Listen<TolvanEvent::MinigameEnded>(bus, this, &AreaView::OnMinigameEnded);
}

void AreaView::OnRemove() {
    SpawnableObjectView::OnRemove();
    minigameStarted.Reset();
    minigameProgress.Reset();
    minigameEnded.Reset();
}

// Subscriptions are released before the base class tears down. After a regular removal they have
// already been reset, and this resets them once more.
void AreaView::OnDestroy() {
    minigameStarted.Reset();
    minigameProgress.Reset();
    minigameEnded.Reset();
    SpawnableObjectView::OnDestroy();
}

// Looks the quest up in the design data on each call. Without a front end, or for an unknown quest
// id, the answer is no.
bool AreaView::IsAreaQuest(int32_t questDescId) const {
    if (!FrontEnd::IsInstantiated()) return false;
    const auto quest = FrontEnd::Instance()->DesignDB().GetById<QuestDesc>(questDescId);
    if (!quest) return false;
    for (const auto& condition : quest->conditions) {
        // Conditions of other kinds give null here and are skipped; one matching condition is
        // enough.
        const auto* inside = dynamic_cast<const ConditionObjectsInsideArea*>(condition.get());
        if (inside != nullptr && inside->areaDescId == DescId()) return true;
    }
    return false;
}

// A minigame without a current quest concerns no area, which also keeps the id from being read
// through null.
bool AreaView::ConcernsThisArea(const Minigame* minigame) const {
    if (minigame == nullptr || !minigame->CurrentQuest) return false;
    return IsAreaQuest(minigame->CurrentQuest->descId);
}

void AreaView::OnMinigameStarted(const Minigame* minigame) {
    // The flag makes a repeated start harmless and lets an end count only after a start.
    if (!ConcernsThisArea(minigame) || areaActive) return;
    areaActive = true;
    if (engine::ParticleSystem* glow = areaParticles.Get()) glow->gameObject()->SetActive(true);
}

// Does not ask whether the area is active, so the reaction can play without the glow.
void AreaView::OnMinigameProgressUpdate(const Minigame* minigame) {
    if (!ConcernsThisArea(minigame)) return;
    if (engine::ParticleSystem* react = areaReactParticles.Get()) {
        // Stopping first lets a step that comes during the previous reaction start it again.
        react->Stop();
        react->Play();
    }
}

void AreaView::OnMinigameEnded(const Minigame* minigame) {
    if (!ConcernsThisArea(minigame) || !areaActive) return;
    areaActive = false;
    if (engine::ParticleSystem* glow = areaParticles.Get()) glow->gameObject()->SetActive(false);
}

}  // namespace tolvan
