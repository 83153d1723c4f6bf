#pragma once

// The view of a player's farmer, the own one and those of other players.

#include <cstdint>
#include <memory>
#include <string>

#include "avatars/ActorView.h"
#include "world/desc/ToolRequirement.h"

namespace tolvan {

class CompanionView;
class FarmerMovementBehaviour;

class DirectionBubbleUi;
class ToolDesc;

class FarmerView : public ActorView {
public:
    using BaseView = ActorView;
    static constexpr const char* ViewClassName = "FarmerView";

    static void RegisterHandlers(ObjViewHandlers::Registrar<FarmerView>& registrar);

    // Handler of `PlayerLevelUpdatedResponseModule`: keeps the level; for any farmer but
    // the player's own also posts `RemotePlayerLevelUpdated` with the view.
    void PlayerLevelUpdatedResponseModule(int32_t objId, int32_t level);
    // Handler of `FarmerNameChangeResponseModule`: keeps the new name.
    void FarmerNameChanged(int32_t objId, std::string name);

    // The spawn step (a FarmerSpawnModule): takes the farmer's name, player id and level,
    // joins `Game.PlayersInScene`, and for the player's own id becomes the possessed farmer
    // and posts `OnPlayerSpawned`.
    void OnSpawn(const protocol::ObjectSpawnModule& state) override;

    // Anyone may tap a farmer; nothing can be dragged onto one.
    bool IsTapValid() const override { return true; }
    bool IsSwipeValid(const IDraggable& /*draggable*/) const override { return false; }

    void Remove(int32_t reason) override;

    std::string_view MovementBehaviourType() const override { return "Tolvan.FarmerMovementBehaviour"; }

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
    std::shared_ptr<ToolDesc> CurrentToolDesc;
    ToolType CurrentToolType = ToolType::NONE;

    int64_t PlayerId = 0;
    std::string PlayerName;
    int32_t RemotePlayerLevel = 0;
    engine::Handle<DirectionBubbleUi> directionMarker;
    // The companion that walks with this farmer; none when it has none in this scene.
    engine::Handle<::tolvan::CompanionView> CompanionView;
};

}  // namespace tolvan
