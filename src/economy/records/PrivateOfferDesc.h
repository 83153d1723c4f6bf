#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "economy/records/PrivateOfferTrigger.h"
#include "engine/scene/Template.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

// A private offer: which product it offers, for how long, and its own window.
class PrivateOfferDesc : public ObjDesc {
public:
    bool used = false;
    int32_t productDescId = 0;
    int32_t timeLimit = 0;  // minutes from the offer's start
    std::vector<std::shared_ptr<PrivateOfferTrigger>> triggers;
    // Empty: the general private-offer window.
    engine::Template popup;

    // Registers "Tolvan.PrivateOfferDesc" and the trigger kinds.
    static void RegisterType();
};

}  // namespace tolvan
