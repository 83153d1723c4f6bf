#pragma once

#include <string>

#include "avatars/records/ActorDesc.h"

namespace tolvan {

// The record of a player's farmer; its view is the farmer view, its model carries the
// character rig.
class FarmerDesc : public ActorDesc {
public:
    static void RegisterType();

    std::string ViewType() const override { return "Tolvan.FarmerView"; }
};

}  // namespace tolvan
