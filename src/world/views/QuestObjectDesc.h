#pragma once

// The record of a quest object: a thing the server places in a scene for a quest. What the
// world reads of it so far is how it is attached to another object.

#include <string>

#include "world/desc/SpawnableObjectDesc.h"
#include "world/views/ObjAttachParams.h"

namespace tolvan {

class QuestObjectDesc : public SpawnableObjectDesc {
public:
    // Registers "Tolvan.QuestObjectDesc" and its attachment parameters (once).
    static void RegisterType();

    ::tolvan::ObjAttachParams ObjAttachParams;
    std::string locaDescription;
    std::string locaSourceDescription;

    std::string LocaDescription() const override { return locaDescription; }
    std::string LocaSourceDescription() const override { return locaSourceDescription; }
    bool SupportsPlural() const override { return true; }
    std::string ViewType() const override { return "Tolvan.QuestObjView"; }
};

}  // namespace tolvan
