#pragma once

// An actor of a minigame (an animal the farmer herds, for one). A tap pushes it away from
// the farmer, or pulls it toward the farmer: the client finds the path, the server runs
// it. It shows surprise when tapped, an effect while it runs, and sleeps when the server
// says so (taps are then ignored, as they are while it runs). Once a minigame starts it has a
// bubble that shows while the farmer is near.

#include <cstdint>
#include <memory>
#include <optional>

#include "avatars/ActorView.h"
#include "core/events/EventSubscription.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "minigames/actors/MinigameActorDesc.h"
#include "protocol/PathModule.h"

namespace tolvan {

class Minigame;
class MinigameActorBubbleUi;

class MinigameActorView : public ActorView {
public:
    using BaseView = ActorView;
    static constexpr const char* ViewClassName = "MinigameActorView";
    // Taps closer together than this (game seconds) push only once.
    static constexpr float TapSpacingSeconds = 0.5f;
    static constexpr float SurpriseSeconds = 1.0f;

    static void RegisterHandlers(ObjViewHandlers::Registrar<MinigameActorView>& registrar);
    static void RegisterType();

    void OnSpawn(const protocol::ObjectSpawnModule& state) override;
    void OnRemove() override;
    void OnDestroy() override;
    // Each frame after the other updates: the bubble shows when the farmer comes within the
    // record's bubble distance, hides when he leaves it, and follows the actor.
    void LateUpdate() override;
    engine::Vector3 InteractionPosition(const FarmerView* interactingFarmer) const override;
    float DestinationObjectRadius() const override;
    void Interact(ActorView* interactor) override;
    void OnActorStateChange(ActorState oldState, ActorState newState) override;
    void RunPathActivity(int32_t objId, int64_t startTime, float speed, int32_t duration,
                         const protocol::Nested<protocol::PathModule>& path) override;
    void HandleRunPathActivity(const FollowPathData& pathData) override;

    // The path's corners toward `destination`, or toward the nearest mesh point within half
    // the run distance of it; none when neither can be reached.
    std::optional<protocol::PathModule> FindPath(const engine::Vector3& destination, float runDistance) const;
    void PrepareFeedbackObjects();
    // A new bubble, hidden until the farmer comes near; it replaces the one of an earlier
    // start, so bubbles never pile up.
    void HandleMinigameStarted(const Minigame* minigame);
    // The actor stops where it stands and sleeps.
    void AnimalSleepActivity(int32_t objId);

    void ActivateRun();
    void DeactivateRun();
    void ActivateSurprise();
    void DeactivateSurprise();
    void ActivateSleep();
    void DeactivateSleep();

    std::shared_ptr<const MinigameActorDesc> actorDesc;
    engine::Handle<engine::GameObject> surprisedFeedback;
    engine::Handle<engine::ParticleSystem> runningFeedback;
    engine::Handle<engine::GameObject> sleepingFeedback;
    engine::Handle<MinigameActorBubbleUi> bubble;
    // Game seconds of the last tap that pushed; none yet at first.
    std::optional<float> lastTap;
    float bubbleSqrDistanceThreshold = 0.0f;
    bool farmerInRange = false;

    // The bubble's height over the actor.
    static constexpr float BubbleHeightOffset = 2.0f;
    static constexpr int BubbleIconPixels = 128;

private:
    void DestroyBubble();
    void ShowBubble(bool show);

    EventSubscription minigameStarted;
};

}  // namespace tolvan
