#include "buildings/BuildingStatistics.h"

#include "core/events/EventBus.h"
#include "core/Game.h"

namespace tolvan {

void BuildingStatistics::ClearData() {
    Counts.clear();
    Game::EventBus().Post<TolvanEvent::OnBuildingCountUpdated>();
}

}  // namespace tolvan
