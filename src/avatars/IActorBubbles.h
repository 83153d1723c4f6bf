#pragma once

// The bubbles over the actors: the emote an actor plays, and the name plate and off-screen
// marker of another player's farmer (whose part swapper carries the plate). The bubbles are windows and sit above the avatars, so
// an actor shows them through this port; the client implements it on the window manager's
// bubbles (client/ActorBubbles) and installs it at start-up (client/InstallPorts).

#include <functional>

#include "core/Port.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

namespace tolvan {

class ActorView;
class BubbleUi;
class EmoteDesc;
class FarmerView;

class IActorBubbles : public Port<IActorBubbles> {
public:
    static constexpr const char* PortName = "IActorBubbles";

    virtual ~IActorBubbles() = default;

    // The emote in a bubble over the actor. `onGone` runs once when the bubble goes, when
    // the emote's duration is over or when it is destroyed earlier. None without a window
    // manager.
    virtual engine::Handle<BubbleUi> SpawnEmoteBubble(ActorView& actor, const EmoteDesc& emote,
                                                      std::function<void()> onGone) = 0;
    // Hides and destroys an emote's bubble; its `onGone` runs.
    virtual void DestroyEmoteBubble(const engine::Handle<BubbleUi>& bubble) = 0;
    // The window manager's name-plate template, for a farmer whose model names none; empty
    // without a window manager.
    virtual engine::Template NamePlateTemplate() = 0;
    // A marker at the screen's edge while the farmer is off screen (FarmerView::playerBubbleUi).
    virtual void SpawnDirectionMarker(FarmerView& farmer) = 0;
    // The farmer's marker, if it has one, shows the farmer's new looks.
    virtual void UpdateDirectionMarker(FarmerView& farmer) = 0;
};

}  // namespace tolvan
