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

// How a quest object looks in one of its states.
struct QuestObjectStateVisual {
    engine::Template Model;
};

class QuestObjectDesc : public SpawnableObjectDesc {
public:
    // Registers "Tolvan.QuestObjectDesc" and its attachment parameters (once).
    static void RegisterType();

    ::tolvan::ObjAttachParams ObjAttachParams;
    std::string locaDescription;
    std::string locaSourceDescription;
    std::vector<QuestObjectStateVisual> StateVisuals;
    // The state whose look stands for the object in windows.
    int32_t StateIndexForUi = 0;

    std::string LocaDescription() const override { return locaDescription; }
    std::string LocaSourceDescription() const override { return locaSourceDescription; }
    bool SupportsPlural() const override { return true; }
    std::string ViewType() const override { return "Tolvan.QuestObjView"; }
};

}  // namespace tolvan
