#include "client/ClientTypes.h"

#include "client/Features.h"
#include "client/Kickstart.h"
#include "core/FeatureRegistry.h"
#include "core/loca/LocaBehavior.h"
#include "core/loca/LocaBehaviorRichText.h"
#include "core/util/DeviceSafeArea.h"
#include "core/util/GameObjectActivator.h"
#include "core/util/IgnoreForHeightCalculation.h"

namespace tolvan {

void RegisterClientTypes() {
    // The features' types come from the feature table; installing it here as well lets a
    // caller that never ran the client's installation (a tool, a test) still get them.
    InstallFeatures();
    FeatureRegistry::Instance().RunTypeRegistrations();
    FeatureRegistry::Instance().RunWindowHolderBindings();
    Kickstart::RegisterType();
    LocaBehavior::RegisterType();
    LocaBehaviorRichText::RegisterType();
    GameObjectActivator::RegisterType();
    IgnoreForHeightCalculation::RegisterType();
    DeviceSafeArea::RegisterType();
}

}  // namespace tolvan
