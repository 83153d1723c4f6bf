/*
 * Keeps the fertilizer count of the last update and finds the configuration record in the design
 * data on each call.
 */
#include "production/Fertilize.h"

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "world/desc/DesignDBConstants.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/FertilizeConfigDesc.h"

namespace tolvan {

void Fertilize::Update(int32_t availableFertilizers) {
    AvailableFertilizers = availableFertilizers;
    // Stored before the post, so a handler reading the field gets the new count.
    Game::EventBus().Post<TolvanEvent::AvailableFertilizersUpdated>(availableFertilizers);
}

std::shared_ptr<FertilizeConfigDesc> Fertilize::Desc() const {
    if (!FrontEnd::IsInstantiated()) return nullptr;
    return FrontEnd::Instance()->DesignDB().GetById<FertilizeConfigDesc>(DesignDBConstants::FertilizerDescId);
}

}  // namespace tolvan
