/*
 * Registers the two durations and two curves under the field names that template data uses for
 * them.
 */
#include "ui/widgets/InOutCurveObject.h"

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationCurveReader.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void InOutCurveObject::RegisterType() {
    // The static initialiser runs its lambda on the first call only, so later calls register
    // nothing.
    static const bool registered = [] {
        engine::TypeRegistry::Register<InOutCurveObject>("Tolvan.InOutCurveObject")
            .Field("OutTime", &InOutCurveObject::OutTime)
            .FieldWith("OutCurve", [](InOutCurveObject& o, const nlohmann::json& j,
                                      engine::ReadContext& c) { engine::ReadAnimationCurve(o.OutCurve, j, c); })
            .Field("InTime", &InOutCurveObject::InTime)
            .FieldWith("InCurve", [](InOutCurveObject& o, const nlohmann::json& j, engine::ReadContext& c) {
                // Same reader as for OutCurve but with InCurve as its target; swapping the two
                // would exchange the curves of both directions.
                engine::ReadAnimationCurve(o.InCurve, j, c);
            });
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
