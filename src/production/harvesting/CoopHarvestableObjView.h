#pragma once

// A harvestable that needs several players at once. A tap reserves a slot on the server; its
// answer walks the farmer to that slot, where the ordinary interaction request goes out. The
// server's participant list, sent to every client in the scene, drives the rest: while too
// few are there the joined farmers wait in their pose and the energy bubble shows one icon
// per slot; when exactly enough have joined, every client starts the shared harvest itself.

#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"
#include "production/harvesting/HarvestableObjView.h"
#include "protocol/HarvestParticipantModule.h"

namespace tolvan {

namespace engine {
class Transform;
}

class CoopHarvestableObjDesc;

class CoopHarvestableObjView : public HarvestableObjView {
public:
    using BaseView = HarvestableObjView;
    static constexpr const char* ViewClassName = "CoopHarvestableObjView";
    static constexpr const char* ParticipantPositionsName = "CoopParticipantPositions";
    static constexpr const char* WaitingClipPlaceholder = "NpcWaitingToInteract";
    static constexpr const char* WaitingFlag = "IsWaitingToInteract";

    // Registers "Tolvan.CoopHarvestableObjView" (once).
    static void RegisterType();
    static void RegisterHandlers(ObjViewHandlers::Registrar<CoopHarvestableObjView>& registrar);

    const CoopHarvestableObjDesc* CoopDesc() const;

    void OnSpawn(const protocol::ObjectSpawnModule& state) override;
    void OnTap() override;
    bool HandleCoopShowEnergyBubble() override;
    // The cooperative start joins every farmer at once.
    void JoinInteraction(FarmerView* /*farmer*/) override {}
    bool IsCooperative() const override { return true; }
    bool ReservesSlotBeforeApproach() const override { return true; }

    // Handlers of `HarvestParticipantsUpdateResponseModule` and
    // `CoopHarvestableReserveSlotResponseModule`.
    void HarvestParticipantsUpdate(int32_t objId,
                                   const protocol::List<protocol::HarvestParticipantModule>& participants);
    void CoopHarvestableReserveSlot(int32_t objId, int32_t slot);

    void HandleFarmerReachedCoopObject(FarmerView& farmer);
    void StartCoopInteration();

    const protocol::List<protocol::HarvestParticipantModule>& Participants() const { return participants; }
    const std::vector<engine::Handle<engine::Transform>>& ParticipantPositions() const { return participantPositions; }

private:
    void CollectParticipantPositions();
    bool IsLocalPlayerParticipating() const;
    void ShowSlotBubble();
    // Puts a farmer in the waiting pose now, or when its walk ends (unless it sets off again).
    void WaitWhenStopped(FarmerView& farmer);

    std::vector<engine::Handle<engine::Transform>> participantPositions;
    protocol::List<protocol::HarvestParticipantModule> participants;
};

}  // namespace tolvan
