#include "debug/feature/DebugFeature.h"

#include "core/FeatureRegistry.h"
#include "debug/WaterShaderDebugUi.h"

namespace tolvan {

void RegisterDebug(FeatureRegistry& registry) { registry.AddTypes(&WaterShaderDebugUi::RegisterType); }

}  // namespace tolvan
