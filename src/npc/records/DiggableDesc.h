#pragma once

// Something a companion digs up: its look per state, which the server's state number picks.

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "world/desc/DropTableEntry.h"
#include "world/desc/StaticObjDesc.h"

namespace tolvan {

class DiggableDesc : public StaticObjDesc {
public:
    static void RegisterType();

    // Read by the server only.
    float detectionRadius = 0.0f;
    std::vector<DropTableEntry> dropEntries;
    // One model per state; an empty entry shows nothing in that state.
    std::vector<engine::Template> stateModels;

    std::string ViewType() const override { return "Tolvan.DiggableObjectView"; }
};

}  // namespace tolvan
