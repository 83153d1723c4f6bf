#pragma once

// The bubbles over the actors, on the window manager's bubbles, name plates and direction
// markers.

#include "avatars/IActorBubbles.h"

namespace tolvan {

class ActorBubbles : public IActorBubbles {
public:
    engine::Handle<BubbleUi> SpawnEmoteBubble(ActorView& actor, const EmoteDesc& emote,
                                              std::function<void()> onGone) override;
    void DestroyEmoteBubble(const engine::Handle<BubbleUi>& bubble) override;
    engine::Template NamePlateTemplate() override;
    void SpawnDirectionMarker(FarmerView& farmer) override;
    void UpdateDirectionMarker(FarmerView& farmer) override;
};

}  // namespace tolvan
