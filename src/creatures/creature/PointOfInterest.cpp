/*
 * RunInteraction starts the clips for an arrived actor and files it with an end time. Update looks
 * for entries whose time has come, and EndInteraction removes them and lets the base class open
 * the slot and start the cooldown. Each actor has its own entry, so visits overlap freely.
 */
#include "creatures/creature/PointOfInterest.h"

#include <algorithm>

#include "core/util/GameObjectUtils.h"
#include "creatures/creature/CreatureAnimation.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"

namespace tolvan {

void PointOfInterest::OnActorReadyForInteraction(const PoiActorPtr& poiActor) { RunInteraction(poiActor); }

int PointOfInterest::DrawRepeats() const {
    const int from = engine::Mathf::RoundToInt(minMaxRandomRepeats.x);
    // The upper bound is raised by one so that the maximum itself can be drawn: 3 and 4 become
    // Range(3, 5).
    const int to = engine::Mathf::RoundToInt(minMaxRandomRepeats.y + 1.0f);
    return to > from ? engine::Random::Range(from, to) : from;
}

void PointOfInterest::RunInteraction(const PoiActorPtr& poiActor) {
    const int repeats = DrawRepeats();
    // Nothing to play, so the slot is given back at once instead of staying filled.
    if (repeats <= 0) {
        FinishInteraction(poiActor);
        return;
    }
    CreatureAnimation::Play(poiActor->Animator.Get(), phPoiCharInteraction, characterAnimClip,
                            triggerPoiActorInteractionHash);
    if (engine::Animator* own = poiAnimator.Get()) {
        if (poiAnimClip) GameObjectUtils::ReplaceAnimClip(own, phPoiAction, poiAnimClip);
        own->SetBool(animHashBoolEnablePoiAction, true);
    }
    const float length = characterAnimClip ? characterAnimClip->length : 0.0f;
    // A 2 s clip with 3 repeats ends 6 s from now; without a clip the next Update ends it.
    running.push_back({poiActor, engine::Time::time() + length * static_cast<float>(repeats)});
}

void PointOfInterest::Update() {
    const float now = engine::Time::time();
    // Ending an interaction erases from the running list, so the actors are collected first to
    // keep the loop's iterators valid.
    std::vector<PoiActorPtr> finished;
    for (const Interaction& interaction : running) {
        if (now >= interaction.EndTime) finished.push_back(interaction.Actor);
    }
    for (const PoiActorPtr& actor : finished) EndInteraction(actor);
}

void PointOfInterest::EndInteraction(const PoiActorPtr& poiActor) {
    std::erase_if(running, [&poiActor](const Interaction& interaction) { return interaction.Actor == poiActor; });
    if (engine::Animator* own = poiAnimator.Get()) own->SetBool(animHashBoolEnablePoiAction, false);
    FinishInteraction(poiActor);
}

void PointOfInterest::OnBuildingMoved() {
    if (engine::Animator* own = poiAnimator.Get()) own->SetBool(animHashBoolEnablePoiAction, false);
    // Forgets the timers without finishing the visits; OnBeginBuildingMovement does that itself
    // right after this call.
    running.clear();
}

}  // namespace tolvan
