#pragma once

// Plays an actor's emotes: a bubble with the emote's picture over the actor, a clip the
// actor plays, and optionally an object spawned at the actor. An emote lasts as long as its
// bubble; the next emote or StopActiveEmote ends it earlier.

#include <cstdint>
#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Handle.h"

namespace tolvan {

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class ActorView;
class BubbleUi;
class EmoteDesc;

class ActorEmoteHandler {
public:
    // Real seconds after which an emote's spawned object that does not clean itself up is removed.
    static constexpr float SpawnedObjectLifetime = 6.0f;

    explicit ActorEmoteHandler(ActorView* owner);

    // An unknown emote is logged and changes nothing.
    void PlayEmote(int32_t emoteDescId);
    // Hides and destroys the bubble shown now, which ends its emote.
    void StopActiveEmote();
    const std::shared_ptr<EmoteDesc>& ActiveEmoteDesc() const { return activeEmoteDesc; }
    bool HasActiveEmoteBubble() const { return static_cast<bool>(activeEmoteBubble); }

    // The clip takes the override slot "ph_emote_actoranim" and the emote trigger fires;
    // without a clip nothing happens.
    static void PlayEmoteClip(engine::Animator* animator, const engine::AnimationClipRef& clip);

private:
    // The bubble of the emote `generation` went: that emote is over.
    void OnBubbleGone(uint32_t generation);
    void SpawnObject(const EmoteDesc& emote);
    void WatchSpawnedObject(engine::GameObject* spawned);

    engine::Handle<ActorView> ownerActor;
    engine::Handle<BubbleUi> activeEmoteBubble;
    std::shared_ptr<EmoteDesc> activeEmoteDesc;
    // Counts emotes, so the end of an old bubble never ends a newer emote.
    uint32_t emoteGeneration = 0;
};

}  // namespace tolvan
