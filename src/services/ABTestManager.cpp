#include "services/ABTestManager.h"

#include "core/EventBus.h"
#include "core/Game.h"

namespace tolvan {

ABTestManager::ABTestManager() {
    Game::EventBus().Subscribe(TolvanEvent::TrackingInitialized,
                               EventHandler(this, &ABTestManager::OnTrackingInitialized));
}

// The flag requests start here once the analytics back end exists.
void ABTestManager::OnTrackingInitialized(const EventPayload&) {}

}  // namespace tolvan
