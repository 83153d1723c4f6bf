#pragma once

// An actor of a minigame (an animal the farmer herds, for one). A tap pushes it away from
// the farmer, or pulls it toward the farmer: the client finds the path, the server runs
// it. It shows surprise when tapped, an effect while it runs, and sleeps when the server
// says so (taps are then ignored, as they are while it runs).

#include <cstdint>
#include <memory>
#include <optional>

#include "avatars/ActorView.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "minigames/actors/MinigameActorDesc.h"
#include "protocol/PathModule.h"

namespace tolvan {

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
    // Game seconds of the last tap that pushed; none yet at first.
    std::optional<float> lastTap;
    float bubbleSqrDistanceThreshold = 0.0f;
};

}  // namespace tolvan
