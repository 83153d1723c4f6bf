#pragma once

// The view of an actor that walks server-timed paths (farmers, companions, enemies, the
// quest minigame's actors). The server sends a walk as its corners; the actor does not replay
// it from the server's start time but re-joins it from where it stands, at a speed scaled so
// that the rest of the walk takes as long as the whole server path would (GetPath3D).

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "avatars/ActorState.h"
#include "core/events/LocalEvent.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Sprite.h"
#include "protocol/PathModule.h"
#include "world/views/InteractiveObjectView.h"

namespace tolvan {

namespace engine {
class Animator;
class GameObject;
class RuntimeAnimatorController;
}  // namespace engine

class ActorDesc;
class ActorEmoteHandler;
class ActorMovementBehaviour;

struct FollowPathData {
    protocol::PathModule Path;
    int64_t StartTime = 0;
    float Speed = 0.0f;
};

class ActorView : public InteractiveObjectView {
public:
    using BaseView = InteractiveObjectView;
    static constexpr const char* ViewClassName = "ActorView";

    static void RegisterHandlers(ObjViewHandlers::Registrar<ActorView>& registrar);

    // The record as an actor's; none when the view carries another kind.
    const ::tolvan::ActorDesc* ActorDesc() const;
    virtual float GetWalkSpeed() const;
    virtual float GetRunSpeed() const;
    // The object that carries the animator and the movement component.
    virtual engine::GameObject* ActorModel() const;
    // The registered type of the movement component this actor walks with.
    virtual std::string_view MovementBehaviourType() const;
    // The navigation areas 0 and 5.
    virtual int AccessableNavMeshAreas() const { return 33; }

    ActorState State() const { return state; }
    // The sprite of the emote the actor plays now; none while it plays none.
    engine::SpriteRef ActiveEmoteSprite;
    // Runs OnActorStateChange only when the state changes.
    void SetState(ActorState newState);
    bool IsMoving() const { return state == ActorState::Walking || state == ActorState::Running; }
    bool IsInteracting() const { return state == ActorState::InteractingWithObject; }
    // The player's own farmer.
    bool IsMe() const;

    ActorMovementBehaviour* Movement() const;
    engine::Animator* Animator() const;
    // Created at spawn; none before.
    ActorEmoteHandler* EmoteHandler() const { return emoteHandler.get(); }

    void OnSpawn(const protocol::ObjectSpawnModule& state) override;
    void OnStateSync(const protocol::ObjectSpawnModule& state) override;
    virtual void OnActorStateChange(ActorState oldState, ActorState newState);

    // Handlers of the walk activities; `duration` is not used.
    void FollowPathActivity(int32_t objId, const protocol::Nested<protocol::PathModule>& path, int64_t startTime,
                            int32_t duration);
    virtual void RunPathActivity(int32_t objId, int64_t startTime, float speed, int32_t duration,
                                 const protocol::Nested<protocol::PathModule>& path);
    virtual void HandleRunPathActivity(const FollowPathData& pathData);
    void CancelActivity(int32_t /*objId*/) {}
    // Handler of `EmoteResponseModule`: the actor plays the emote.
    virtual void EmoteResponseModule(int32_t objId, int32_t emoteDescId);
    // Handler of `EmoteFailedResponseModule`: the emote shown ends.
    virtual void EmoteFailedResponseModule(int32_t objId, int32_t noEmoteDuration);
    // Handler of `PathRequestResponseModule`: the server asks this client for the actor's
    // path; ignored until the scene is synchronised, answered with `PathFailedRequestModule`
    // when no path is found.
    void ServerPathRequest(int32_t objId, const protocol::Nested<protocol::Vector3fModule>& destination);
    // Sends the navigation path over all areas to the destination (complete or partial);
    // false, sending nothing, when there is none.
    bool ProcessPathTo(const engine::Vector3& destination);
    // Handler of `ObjectInteractionModule`: the actor works on the object with the tool.
    virtual void ObjectInteraction(int32_t objId, int32_t harvestableObjId, int32_t toolDescId);
    // The object the server last made this actor work on.
    engine::Handle<InteractiveObjectView> LastInteractedObject;
    // Plays the emote here (the own farmer's emotes panel).
    void PlayEmote(int32_t emoteDescId);
    // A private copy of the controller on the actor's animator; a moving actor is told again
    // that it moves, so the new controller picks it up.
    void SwitchAnimController(const std::shared_ptr<engine::RuntimeAnimatorController>& controller);

    void FollowPath(const FollowPathData& pathData);
    // The walk runs from the current server time, not from `startTime`. A path without
    // points is ignored (logged).
    void FollowPath(const protocol::PathModule& pathModule, int64_t startTime, float speed);

    // The corners from the actor's position into the server's path, and the factor by which
    // the speed is scaled; `points` must not be empty.
    virtual std::vector<engine::Vector3> GetPath3D(const protocol::List<protocol::Vector3fModule>& points,
                                                   float& pathDistanceChangeFactor) const;

    void PlayPickupAnimation();
    void PlayDropAnim();

    // Before anything else, for every follow-path message to this actor (the own one too).
    LocalEvent<> OnFollowPathActivity;

protected:
    // Cleared by subclasses that steer their own position.
    bool stateSyncMayUpdatePosition = true;

private:
    ActorState state = ActorState::Idle;
    engine::Handle<ActorMovementBehaviour> movement;
    engine::Handle<engine::Animator> animator;
    std::shared_ptr<ActorEmoteHandler> emoteHandler;
};

}  // namespace tolvan
