#pragma once

// One layout of the expedition's crates: the crate widgets of a group template, in crate
// order. The expedition window keeps one template per number of crates.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class CrateEntryUi;

class ExpeditionRequirementsGroupUi : public engine::Component {
public:
    std::vector<engine::Handle<CrateEntryUi>> Requirements;

    // Registers "Tolvan.ExpeditionRequirementsGroupUi" (once).
    static void RegisterType();
};

}  // namespace tolvan
