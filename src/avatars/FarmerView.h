#pragma once

// The view of a player's farmer, the own one and those of other players.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "avatars/ActorView.h"
#include "core/events/EveryoneEscapeFromAreaEventData.h"
#include "core/events/LocalEvent.h"
#include "protocol/CharacterAnimationState.h"
#include "engine/animation/AnimationClip.h"
#include "engine/math/Math.h"
#include "engine/time/Routine.h"
#include "avatars/records/CharacterPartSelection.h"
#include "protocol/CharacterPartSelectionModule.h"
#include "world/desc/ToolRequirement.h"

namespace tolvan {

class CompanionView;
class FarmerIdleObject;
class FarmerMovementBehaviour;
class FarmerTorch;
class SkinSwapper;

class DirectionBubbleUi;
class ToolDesc;

class FarmerView : public ActorView {
public:
    using BaseView = ActorView;
    static constexpr const char* ViewClassName = "FarmerView";

    static void RegisterHandlers(ObjViewHandlers::Registrar<FarmerView>& registrar);

    // What a tap on another player's avatar opens; the social feature connects it.
    static inline std::function<void(FarmerView& tapped)> OtherPlayerTapped;
    // Another player's arrival (three frames after its spawn) and departure, for the toasts
    // of the social feature, which installs them.
    static inline std::function<void(const FarmerView* farmer)> OtherPlayerJoined;
    static inline std::function<void(const FarmerView* farmer)> OtherPlayerLeft;
    // After the usual tap, another player's avatar offers its communication.
    void OnTap() override;

    // Handler of `PlayerLevelUpdatedResponseModule`: keeps the level; for any farmer but
    // the player's own also posts `RemotePlayerLevelUpdated` with the view.
    void PlayerLevelUpdatedResponseModule(int32_t objId, int32_t level);
    // Handler of `FarmerNameChangeResponseModule`: keeps the new name.
    void FarmerNameChanged(int32_t objId, std::string name);

    // The spawn step (a FarmerSpawnModule): takes the farmer's name, player id and level,
    // joins `Game.PlayersInScene`, and for the player's own id becomes the possessed farmer
    // and posts `OnPlayerSpawned`.
    void OnSpawn(const protocol::ObjectSpawnModule& state) override;
    // The actor's state sync; then the spawn's appearance (its partSelection) goes on the
    // model and the farmer holds the tool it names (the bare hands when it names none).
    void OnStateSync(const protocol::ObjectSpawnModule& state) override;
    void OnDestroy() override;

    // The appearance shown now; none without a skin swapper.
    std::optional<CharacterPartSelection> GetCustomization() const;
    // Waits for the scene sync; then dresses the model and refreshes the direction marker.
    void ApplyCustomization(const CharacterPartSelection& selection);
    // Handler of `CharacterPartSelectionResponseModule`.
    void CharacterPartSelectionResponse(int32_t objId, protocol::Nested<protocol::CharacterPartSelectionModule> selection);
    engine::Handle<SkinSwapper> swapper;
    // Found among the farmer's child components at spawn; none when its model has none.
    engine::Handle<FarmerTorch> Torch;
    engine::Handle<FarmerIdleObject> IdleObject;
    // The model's right-hand joint ("axe_jnt"), where tools hang unless they hang at the
    // model's root; none when the model has no such joint.
    static constexpr const char* RightHandJointName = "axe_jnt";
    engine::Handle<engine::Transform> toolSocketRightHand;
    engine::Handle<engine::Transform> toolSocket;
    // The model of the tool in the hand; none for a tool without a model.
    engine::Handle<engine::GameObject> CurrentToolGameObject;

    // Anyone may tap a farmer; nothing can be dragged onto one.
    bool IsTapValid() const override { return true; }
    bool IsSwipeValid(const IDraggable& /*draggable*/) const override { return false; }

    void Remove(int32_t reason) override;

    std::string_view MovementBehaviourType() const override { return "Tolvan.FarmerMovementBehaviour"; }

    // Handler of `CharacterAnimationActivityModule`: the pose the server tells for this farmer.
    void CharacterAnimationResponse(int32_t objId, protocol::CharacterAnimationState state);
    // A tool shown only in use is shown exactly while the farmer works on an object; leaving
    // the work takes off the tool's add-on; the sleep feedback shows only while sleeping.
    void OnActorStateChange(ActorState oldState, ActorState newState) override;

    // Handler of `FishingActivityModule`: the farmer turns to the fishing spot and fishes.
    void FishingActivity(int32_t objId, int32_t fishableObjId);
    static constexpr float FishingTurnSeconds = 0.1f;
    // The fishing behaviour of the farmer's kind (registered by the fishing minigame) in
    // place of any of that kind; another player's farmer is told where it casts.
    void EnableFishingMiniGameBehaviour(const engine::Vector3& interactionPosition);
    // Ends the fishing on this farmer at once.
    void StopFishingMiniGameBehaviour();
    static constexpr const char* OwnFishingBehaviourType = "Tolvan.FishingMiniGameBehaviourPlayer";
    static constexpr const char* OtherFishingBehaviourType = "Tolvan.FishingMiniGameBehaviourOtherPlayer";

    // Another player's farmer is met once per spawn, the first time it comes within
    // FirstMeetRange of the own farmer; the server learns of a meeting with a player that is
    // no friend yet.
    static constexpr float FirstMeetRange = 5.0f;
    void OnViewRangeFirstEntered(FarmerView& other);
    // A few frames after the spawn: another player's farmer has joined the area.
    void HandleJoinAnnouncement();
    // Another player's farmer shows its name and level over it.
    void SetupNameTagDisplay();

    // A building claims the circle: a farmer inside walks out of it to the closest reachable
    // point beyond it and takes no move requests until it is there.
    void HandleEscapeFromArea(const EveryoneEscapeFromAreaEventData& data);
    bool IsEscapingFromBlockedArea = false;

    // An enemy touched the farmer: at most once a second of real time the farmer is pushed
    // away from it, shows the damage and winces; the own farmer tells the server.
    static constexpr float HitPushDistance = 2.0f;
    static constexpr float HitCooldownSeconds = 1.0f;
    void HitByEnemy(const ObjView& enemy);
    float lastTimeHitByEnemy = -1.0e9f;
    static const int32_t triggerBeeBiteHash;
    static const int32_t triggerBeeBiteHashNoTool;

    // -1 for the own farmer; for another, 1 when its player id is not below the own one, else
    // 0: two players sharing an object take sides by it.
    int GetPlayerIndex() const;
    // The player's energy is at its level's limit.
    static bool HasFullEnergy();
    SkinSwapper* Swapper() { return FindSwapper(); }
    engine::Handle<DirectionBubbleUi>& GetDirectionBubbleUi() { return playerBubbleUi; }

    // Posted with the view when its scene object is destroyed.
    LocalEvent<FarmerView*> OnFarmerDestroy;

    // The own farmer lets taps pass through it to the ground; a released one takes them again.
    void OnPossess();
    void OnUnpossess();
    FarmerMovementBehaviour* GetMovement();
    // While false the own movement refuses move requests (a room change places the farmer).
    bool CanMove = true;
    void AllowMovement() { CanMove = true; }
    void DisallowMovement() { CanMove = false; }
    // Refuses further move requests and ends the walk under way into idle.
    void StopAndIgnoreMovement();
    // The desc's walk speed, DefaultWalkSpeed when the desc gives none.
    float GetWalkSpeed() const override;
    static constexpr float DefaultWalkSpeed = 3.0f;

    // Another player's farmer gets a marker at the screen's edge while it is off screen,
    // once the tutorial is done, unless the scene hides them.
    void SpawnDirectionMarker();
    // The marker shows the farmer's new looks.
    void OnLooksChanged();

    // The tool in the farmer's hand: none, the hands, or a real tool (the only kind that
    // counts as holding one).
    bool HasToolEquipped() const { return CurrentToolType != ToolType::NONE && CurrentToolType != ToolType::HANDS; }
    // The tool desc becomes the farmer's current tool; -1 changes nothing, an unknown id is
    // logged and changes nothing.
    void SwitchToolVisuals(int32_t toolDescId);
    // The bare hands (desc 40001) in the farmer's hand; with `notifyServer` the server is
    // told too, unless the farmer already holds them.
    void SwitchToHandTool(bool notifyServer);
    // Handlers of `ToolSwitchReponseModule` and `ToolUpgradeResponseModule`: the farmer
    // holds that tool; the own farmer's upgrade is told on screen.
    void ToolSwitchResponseModule(int32_t objId, int32_t descId);
    void ToolUpgradeResponseModule(int32_t objId, int32_t descId);
    // The own farmer shows off an upgraded tool: facing the camera, it swings the tool while
    // the upgrade effect sparkles over the tool's model.
    static constexpr float ToolUpgradeYaw = 193.0f;
    static constexpr float ToolUpgradeTurnSeconds = 0.15f;
    std::shared_ptr<ToolDesc> CurrentToolDesc;

    // Plays a one-off clip through the controller's general-purpose slot, the current
    // states kept.
    void PlayCustomAnimationClip(const engine::AnimationClipRef& clip);
    // Turns the farmer to look at the point over the next quarter second of real time.
    void RotateTowardsPoint(const engine::Vector3& point);
    static constexpr const char* GeneralPurposePlaceholder = "ph_general_purpose";
    static constexpr float RotateTowardsSeconds = 0.25f;
    ToolType CurrentToolType = ToolType::NONE;

    // The feedback over a sleeping farmer (the desc's SleepFeedback, made hidden at the
    // spawn): shown upright, and hidden again.
    void ActivateSleep();
    void DeactivateSleep();
    bool IsSleepFeedbackShown() const;

    int64_t PlayerId = 0;
    std::string PlayerName;
    int32_t RemotePlayerLevel = 0;
    engine::Handle<DirectionBubbleUi> playerBubbleUi;

    // The companion that walks with this farmer; none when it has none in this scene.
    engine::Handle<::tolvan::CompanionView> CompanionView;

private:
    void Escape(const engine::Vector3& to);
    void StopListeningForEscapes();
    bool subscribedToEscape = false;
    engine::Routine TurnTowards(engine::Vector3 point);
    engine::RoutineHandle turnRoutine;
    void ApplyPendingCustomization();
    SkinSwapper* FindSwapper();
    std::optional<CharacterPartSelection> pendingCustomization;
    bool waitingForSync = false;
    void CreateSleepingFeedback();
    void ReplaceToolObject(const ToolDesc& tool);
    void ShowToolUpgrade(const ToolDesc& tool);
    engine::Handle<engine::GameObject> sleepingFeedback;
};

}  // namespace tolvan
