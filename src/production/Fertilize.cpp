#include "production/Fertilize.h"

#include "core/events/EventBus.h"
#include "core/Game.h"

namespace tolvan {

void Fertilize::Update(int32_t availableFertilizers) {
    AvailableFertilizers = availableFertilizers;
    Game::EventBus().Post<TolvanEvent::AvailableFertilizersUpdated>(availableFertilizers);
}

}  // namespace tolvan
