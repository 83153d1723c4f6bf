#pragma once

// The companion on a farm. The client alone places and moves it (the server never moves
// it): the player's equipped companion follows the farmer, any other one roams. On the own
// farm it also offers the daily companion reward.

#include <cstdint>
#include <optional>
#include <string>

#include "avatars/CompanionView.h"
#include "ui/bubbles/BubbleUi.h"
#include "core/Flag.h"
#include "engine/math/Math.h"
#include "engine/scene/Handle.h"

namespace tolvan {


struct EquippedCompanionChangedNotification;
struct EveryoneEscapeFromAreaEventData;
class LocalCompanionAiBehaviour;

class FarmCompanionView : public CompanionView {
public:
    using BaseView = CompanionView;
    static constexpr const char* ViewClassName = "FarmCompanionView";
    static constexpr float FollowDelaySeconds = 0.5f;
    static constexpr float EquipDistance = 0.7f;

    static void RegisterHandlers(ObjViewHandlers::Registrar<FarmCompanionView>& registrar);

    // Set by the tutorial: the next placement puts the companion exactly there.
    static inline std::optional<engine::Vector3> OverrideSpawnPosition;

    FarmCompanionView();

    void OnSpawn(const protocol::ObjectSpawnModule& state) override;
    void OnSceneSyncCompleted() override {}
    void OnTap() override;
    engine::Vector3 InteractionPosition(const FarmerView* interactingFarmer) const override;
    float DestinationObjectRadius() const override;
    void Interact(ActorView* interactor) override;
    std::optional<::tolvan::CompanionData> CompanionData() const override { return std::nullopt; }
    // Sets off 0.5 s after the owner.
    void FollowPlayerMovement(const engine::Vector3& playerDestination) override;
    engine::Vector3 FindClosestNonCompanionRepellentPointTo(const engine::Vector3& point) override;
    bool MoveToDestination(const engine::Vector3& destination) override { return MoveToDestination(destination, false); }
    bool MoveToDestination(const engine::Vector3& destination, bool forceOnFail);

    void PlaceAnimal(float minDistanceFromFarmer, float maxDistanceFromFarmer);
    void OnEquip();
    void OnUnequip() {}
    void Teleport(const engine::Vector3& destination);
    void HandleEscapeFromArea(const EveryoneEscapeFromAreaEventData& data);
    void HandleNewCompanionEquipped(const EquippedCompanionChangedNotification& notification);
    // Handler of `CompanionRewardCooldownResponseModule`.
    void RewardCooldownUpdate(int32_t objId, int64_t rewardCooldown);
    // Sends the claim once until the server's new cooldown arrives; with a full storage
    // posts `OnStorageFull` and sends nothing.
    void ClaimReward();
    // A short-lived text bubble in place of the companion's current one.
    void ShowReaction(const std::string& text);

    void Update() override;
    void OnDestroy() override;

    LocalCompanionAiBehaviour* AiBehaviour() const { return aiBehaviour.Get(); }
    bool IsPlaced() const { return isPlaced.IsTrue(); }
    bool IsMovementBlocked() const { return isMovementBlocked; }
    bool IsRewardReady() const { return isRewardReady; }
    bool IsClaimPending() const { return claimPending; }
    int64_t NextRewardTimestamp() const { return nextRewardTimestamp; }
    BubbleUi* RewardBubble() const { return rewardBubble.Get(); }

private:
    void EscapeIfStillNear(engine::Vector3 point, float radius);
    bool HasRoomForReward() const;

    engine::Handle<LocalCompanionAiBehaviour> aiBehaviour;
    Flag isPlaced;
    int64_t nextRewardTimestamp = 0;
    bool isRewardReady = false;
    engine::Handle<BubbleUi> rewardBubble;
    // A claim is on its way: taps send nothing more until the server's new cooldown.
    bool claimPending = false;
    bool isMovementBlocked = false;
    bool subscribed = false;
};

}  // namespace tolvan
