#pragma once

// Where the two sides of a cooperative object stand and which clips they play; content puts
// it on the object. Index 0 takes the first of each pair, every other index the second.

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

namespace engine {
class Transform;
}

class FarmerView;

class CoopObjInfoComponent : public engine::Component {
public:
    static constexpr const char* animBoolInteracting = "Interacting";

    // Registers "Tolvan.CoopObjInfoComponent" (once).
    static void RegisterType();

    engine::Handle<engine::Transform> transformFirstPlayer;
    engine::Handle<engine::Transform> transformSecondPlayer;
    engine::AnimationClipRef interactClipPlayer1;
    engine::AnimationClipRef interactClipPlayer2;
    engine::AnimationClipRef waitingClipPlayer1;
    engine::AnimationClipRef waitingClipPlayer2;

    engine::Transform* GetPlayerTransform(const FarmerView& farmer) const;
    engine::AnimationClipRef GetInteractionClip(const FarmerView& farmer) const;
    engine::AnimationClipRef GetWaitingClip(const FarmerView& farmer) const;

private:
    static bool IsFirst(const FarmerView& farmer);
};

}  // namespace tolvan
