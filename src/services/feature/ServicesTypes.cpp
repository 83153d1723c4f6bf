/*
 * Runs the registration of the service types one after another; a component added to the services
 * needs its own call here to be registered along with them.
 */
#include "services/feature/ServicesTypes.h"

#include "services/analytics/AnalyticsBackend.h"
#include "services/analytics/AttributionService.h"
#include "services/audio/AudioTypes.h"
#include "services/analytics/FPSMeasure.h"
#include "services/notifications/TolvanNotificationsManager.h"

namespace tolvan {

void RegisterServicesTypes() {
    RegisterAudioAssetTypes();
    AnalyticsBackend::RegisterType();
    TolvanNotificationsManager::RegisterType();
    FPSMeasure::RegisterType();
    AttributionService::RegisterType();
}

}  // namespace tolvan
