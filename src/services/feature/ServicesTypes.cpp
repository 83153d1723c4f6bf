#include "services/feature/ServicesTypes.h"

#include "services/AnalyticsBackend.h"
#include "services/AttributionService.h"
#include "services/AudioTypes.h"
#include "services/FPSMeasure.h"
#include "services/TolvanNotificationsManager.h"

namespace tolvan {

void RegisterServicesTypes() {
    RegisterAudioAssetTypes();
    AnalyticsBackend::RegisterType();
    TolvanNotificationsManager::RegisterType();
    FPSMeasure::RegisterType();
    AttributionService::RegisterType();
}

}  // namespace tolvan
