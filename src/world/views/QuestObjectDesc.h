#pragma once

// The record of a quest object: a thing the server places in a scene for a quest, how it is
// attached to another object and how it looks in each state.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Template.h"

#include "world/desc/SpawnableObjectDesc.h"
#include "world/views/ObjAttachParams.h"

namespace tolvan {

// Who a state of a quest object is for: the player taps it, the companion handles it.
enum class InteractionTypes : int32_t { Player = 0, Companion = 1 };

// What one state of a quest object does.
struct QuestObjectStateData {
    InteractionTypes interactionType = InteractionTypes::Player;
    // A direction bubble points at the object while the state is current.
    bool showBubble = false;
};

// How a quest object looks in one of its states, and the effect played when it ends; an
// empty model is an invisible state.
struct QuestObjectStateVisuals {
    engine::Template Model;
    engine::Template StateExitFx;
};

class QuestObjectDesc : public SpawnableObjectDesc {
public:
    // Registers "Tolvan.QuestObjectDesc" and its attachment parameters (once).
    static void RegisterType();

    // Carried, not read by the client.
    int32_t eligibleAnchorObjDescListId = 0;
    float detectionRadius = 0.0f;
    float maxAddRndBuryOffset = 0.0f;
    std::vector<QuestObjectStateData> states;
    ::tolvan::ObjAttachParams ObjAttachParams;
    std::string locaDescription;
    std::string locaSourceDescription;
    std::vector<QuestObjectStateVisuals> StateVisuals;
    // The state whose look stands for the object in windows.
    int32_t StateIndexForUi = 0;

    std::string LocaDescription() const override { return locaDescription; }
    std::string LocaSourceDescription() const override { return locaSourceDescription; }
    bool SupportsPlural() const override { return true; }
    std::string ViewType() const override { return "Tolvan.QuestObjView"; }
    // Half the largest size of the merged default-rotation bounds of the state models; 0
    // when no model has extents.
    float GetRadius() const override;

    // The model that stands for the object in icons; none, logged, for an index outside
    // the visuals.
    const engine::Template* GetStateModelForUi() const;
};

}  // namespace tolvan
