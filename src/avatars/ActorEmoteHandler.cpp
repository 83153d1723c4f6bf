/*
 * Runs one emote at a time for an actor. PlayEmote looks the id up in the design data, ends the
 * emote shown, then starts the bubble, the clip and the spawned object. The bubble decides how
 * long the emote lasts: its end callback leads to OnBubbleGone, which clears the description, the
 * sprite and the bubble state. emoteGeneration ties a callback to the emote that made it, so the
 * counter has to be raised before the bubble is spawned.
 */
#include "avatars/ActorEmoteHandler.h"

#include "avatars/ActorActivityReport.h"
#include "avatars/ActorView.h"
#include "avatars/FarmerView.h"
#include "avatars/IActorBubbles.h"
#include "core/anim/AnimHashes.h"
#include "core/util/GameObjectUtils.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "social/records/EmoteDesc.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

namespace {

constexpr const char* kEmoteClipSlot = "ph_emote_actoranim";

// Whether the object removes itself: one of the self-destroying components, or a particle
// system whose stop destroys it.
bool CleansItselfUp(const engine::GameObject& object) {
    if (object.GetComponent("Tolvan.AutoDestroy") != nullptr) return true;
    if (object.GetComponent("Tolvan.AutoDestroyAfterParticle") != nullptr) return true;
    // One particle system that destroys on stop is enough, whatever the others do.
    for (const engine::ParticleSystem* particles : object.GetComponents<engine::ParticleSystem>())
        if (particles->main.stopAction == engine::ParticleSystemStopAction::Destroy) return true;
    return false;
}

// Waits in real time, so game time scaling does not stretch the delay. The object is held by
// handle because it may be gone before the wait ends.
engine::Routine RemoveIfStill(engine::Handle<engine::GameObject> spawned) {
    co_await engine::WaitForSecondsRealtime{ActorEmoteHandler::SpawnedObjectLifetime};
    engine::GameObject* object = spawned.Get();
    // Checked after the wait: an object that can remove itself is left to do so, even if it takes
    // longer than the lifetime.
    if (object == nullptr || CleansItselfUp(*object)) co_return;
    engine::Debug::LogWarningFormat("Emote object {} did not clean itself up; it is removed", object->name());
    engine::Object::Destroy(object);
}

}  // namespace

ActorEmoteHandler::ActorEmoteHandler(ActorView* owner) : ownerActor(owner) {}

void ActorEmoteHandler::PlayEmote(int32_t emoteDescId) {
    ActorView* owner = ownerActor.Get();
    if (owner == nullptr) return;
    DesignDB* db = FrontEnd::Instance() != nullptr ? &FrontEnd::Instance()->DesignDB() : nullptr;
    std::shared_ptr<EmoteDesc> emote = db != nullptr ? db->GetById<EmoteDesc>(emoteDescId) : nullptr;
    // An id the design data does not know leaves the emote shown as it is.
    if (emote == nullptr) {
        engine::Debug::LogErrorFormat("ActorView: there is no emote {}", emoteDescId);
        return;
    }
    // Must come before the new state is set. If destroying the old bubble calls back at once, its
    // generation still matches and OnBubbleGone clears the bubble state and sprite, which the next
    // lines then set afresh.
    StopActiveEmote();
    owner->SetBubbleState(BubbleState::Emote);
    activeEmoteDesc = emote;
    owner->ActiveEmoteSprite = emote->EmoteSprite;
    const uint32_t generation = ++emoteGeneration;
    if (IActorBubbles* bubbles = IActorBubbles::Reach("ActorEmoteHandler")) {
        const engine::Handle<ActorView> actor(owner);
        // The callback holds the actor by handle and asks it for its handler again, since both may
        // be gone when the bubble ends.
        activeEmoteBubble = bubbles->SpawnEmoteBubble(*owner, *emote, [actor, generation] {
            if (ActorView* still = actor.Get(); still != nullptr && still->EmoteHandler() != nullptr)
                still->EmoteHandler()->OnBubbleGone(generation);
        });
    }
    ActorActivityReport::EmoteStarted(*owner, emote->name);
    // An actor that walks or interacts keeps its current animation and shows the bubble without
    // the clip.
    if (!owner->IsInteracting() && !owner->IsMoving()) {
        const auto* farmer = dynamic_cast<const FarmerView*>(owner);
        const bool withTool = farmer != nullptr && farmer->HasToolEquipped();
        PlayEmoteClip(owner->Animator(), withTool ? emote->FarmerAnimWithTool : emote->FarmerAnimNoTool);
    }
    if (!emote->ObjectToSpawn.empty()) SpawnObject(*emote);
}

void ActorEmoteHandler::StopActiveEmote() {
    if (!activeEmoteBubble) return;
    // The member is emptied before the destroy call, so a callback from inside it finds no active
    // bubble.
    const engine::Handle<BubbleUi> bubble = activeEmoteBubble;
    activeEmoteBubble = {};
    if (IActorBubbles* bubbles = IActorBubbles::Reach("ActorEmoteHandler")) bubbles->DestroyEmoteBubble(bubble);
}

void ActorEmoteHandler::OnBubbleGone(uint32_t generation) {
    // With a second emote started, the counter is 2; a late end of the first bubble brings 1 and
    // is dropped, leaving the second emote untouched.
    if (generation != emoteGeneration) return;
    activeEmoteBubble = {};
    activeEmoteDesc = nullptr;
    if (ActorView* owner = ownerActor.Get()) {
        owner->ActiveEmoteSprite = nullptr;
        owner->UnsetBubbleState(BubbleState::Emote);
    }
}

void ActorEmoteHandler::PlayEmoteClip(engine::Animator* animator, const engine::AnimationClipRef& clip) {
    if (animator == nullptr || clip == nullptr) return;
    // The clip has to be in its slot before the trigger starts the state that plays it.
    GameObjectUtils::ReplaceAnimClip(animator, kEmoteClipSlot, clip, true, true);
    animator->SetTrigger(AnimHashes::EmoteActor);
}

// Expects a living owner; PlayEmote has checked it.
void ActorEmoteHandler::SpawnObject(const EmoteDesc& emote) {
    ActorView* owner = ownerActor.Get();
    engine::Transform* at = owner->transform();
    engine::GameObject* spawned = nullptr;
    switch (emote.spawnRotation) {
        case SpawnRotation::PlayerRotation:
            spawned = emote.ObjectToSpawn.Instantiate(at->position(), at->rotation());
            break;
        case SpawnRotation::ParentToPlayer:
            spawned = emote.ObjectToSpawn.Instantiate(at->position(), at->rotation(), at);
            break;
        // Takes neither position nor rotation from the actor, unlike the other cases.
        case SpawnRotation::KeepRotation: spawned = emote.ObjectToSpawn.Instantiate(); break;
        default: spawned = emote.ObjectToSpawn.Instantiate(at->position(), engine::Quaternion::identity); break;
    }
    if (spawned != nullptr) WatchSpawnedObject(spawned);
}

void ActorEmoteHandler::WatchSpawnedObject(engine::GameObject* spawned) {
    // On the actor's view, so that a scene change, which removes the views, cancels it.
    if (ActorView* owner = ownerActor.Get(); owner != nullptr && owner->gameObject()->activeInHierarchy())
        owner->StartCoroutine(RemoveIfStill(engine::Handle<engine::GameObject>(spawned)));
}

}  // namespace tolvan
