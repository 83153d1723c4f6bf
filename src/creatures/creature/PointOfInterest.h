#pragma once

// A point of interest with one animated interaction, repeated a random number of times;
// the creature and the point's own object animate together. Several actors can interact at
// once, one per filled slot.

#include <vector>

#include "creatures/creature/PointOfInterestBase.h"
#include "engine/animation/AnimationClip.h"
#include "engine/math/Math.h"

namespace tolvan::engine {
class Animator;
}

namespace tolvan {

class PointOfInterest : public PointOfInterestBase {
public:
    engine::Handle<engine::Animator> poiAnimator;
    engine::AnimationClipRef poiAnimClip;
    engine::AnimationClipRef characterAnimClip;
    engine::Vector2 minMaxRandomRepeats{3.0f, 4.0f};

    using PointOfInterestBase::OnBuildingMoved;
    void OnActorReadyForInteraction(const PoiActorPtr& poiActor) override;
    void RunInteraction(const PoiActorPtr& poiActor);
    int RunningInteractions() const { return static_cast<int>(running.size()); }

    void Update() override;

protected:
    void OnBuildingMoved() override;

private:
    struct Interaction {
        PoiActorPtr Actor;
        float EndTime = 0.0f;  // game time
    };
    int DrawRepeats() const;
    void EndInteraction(const PoiActorPtr& poiActor);

    std::vector<Interaction> running;
};

}  // namespace tolvan
