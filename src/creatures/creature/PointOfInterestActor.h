/*
 * Carries what a point of interest needs to animate and track one visitor. It is handed around by
 * shared pointer, and the visiting action recognises its own visit by that pointer.
 */
#pragma once

#include <memory>

#include "creatures/creature/CreatureAiOptions.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class CreatureBehaviour;

// One creature's visit of a point of interest.
struct PointOfInterestActor {
    engine::Handle<engine::Animator> Animator;
    engine::Handle<engine::NavMeshAgent> NavMeshAgent;
    // The full qualification is needed because the member hides the class of the same name.
    engine::Handle<::tolvan::CreatureBehaviour> CreatureBehaviour;
    const char* PhApproach = "ph_approach_poi";
    HasPointOfInterestOptionsData PoiOptions;
};

using PoiActorPtr = std::shared_ptr<PointOfInterestActor>;

}  // namespace tolvan
