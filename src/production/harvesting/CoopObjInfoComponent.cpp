/*
 * Holds the standing places and clips for the two sides of a cooperative object and picks one of
 * each pair for a given farmer. All the getters decide through IsFirst, so a farmer's place,
 * interaction clip and waiting clip come from the same side.
 */
#include "production/harvesting/CoopObjInfoComponent.h"

#include "avatars/FarmerView.h"
#include "engine/math/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/AnimationAssets.h"

namespace tolvan {

void CoopObjInfoComponent::RegisterType() {
    static const bool registered = [] {
        using C = CoopObjInfoComponent;
        engine::TypeRegistry::Register<C>("Tolvan.CoopObjInfoComponent")
            .Base<engine::Component>()
            .Field("transformFirstPlayer", &C::transformFirstPlayer)
            .Field("transformSecondPlayer", &C::transformSecondPlayer)
            .FieldWith("interactClipPlayer1", ClipField(&C::interactClipPlayer1))
            .FieldWith("interactClipPlayer2", ClipField(&C::interactClipPlayer2))
            .FieldWith("waitingClipPlayer1", ClipField(&C::waitingClipPlayer1))
            .FieldWith("waitingClipPlayer2", ClipField(&C::waitingClipPlayer2));
        return true;
    }();
    (void)registered;
}

// Index 0 is first, while 1, 2 or -1 all count as second, so an index outside the pair still gets
// an answer.
bool CoopObjInfoComponent::IsFirst(const FarmerView& farmer) { return farmer.GetPlayerIndex() == 0; }

engine::Transform* CoopObjInfoComponent::GetPlayerTransform(const FarmerView& farmer) const {
    // The result is null when the chosen handle is empty, for example when content assigned no
    // transform, so callers have to check it.
    return IsFirst(farmer) ? transformFirstPlayer.Get() : transformSecondPlayer.Get();
}

engine::AnimationClipRef CoopObjInfoComponent::GetInteractionClip(const FarmerView& farmer) const {
    return IsFirst(farmer) ? interactClipPlayer1 : interactClipPlayer2;
}

engine::AnimationClipRef CoopObjInfoComponent::GetWaitingClip(const FarmerView& farmer) const {
    return IsFirst(farmer) ? waitingClipPlayer1 : waitingClipPlayer2;
}

}  // namespace tolvan
