#include "ui/widgets/InOutCurveObject.h"

#include <nlohmann/json.hpp>

#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

namespace {

// Keys as [time, value] or [time, value, inTangent, outTangent].
void ReadCurve(engine::AnimationCurve& curve, const nlohmann::json& json, engine::ReadContext& context) {
    if (!json.is_array()) {
        engine::Debug::LogError(context.Where() + ": a curve is a list of keys");
        return;
    }
    std::vector<engine::Keyframe> keys;
    for (const nlohmann::json& key : json) {
        if (!key.is_array() || key.size() < 2 || !key[0].is_number() || !key[1].is_number()) {
            engine::Debug::LogError(context.Where() + ": a curve key is [time, value] with optional slopes");
            return;
        }
        engine::Keyframe frame{key[0].get<float>(), key[1].get<float>()};
        if (key.size() >= 4 && key[2].is_number() && key[3].is_number()) {
            frame.inTangent = key[2].get<float>();
            frame.outTangent = key[3].get<float>();
        }
        keys.push_back(frame);
    }
    curve = engine::AnimationCurve(std::move(keys));
}

}  // namespace

void InOutCurveObject::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<InOutCurveObject>("Tolvan.InOutCurveObject")
            .Field("OutTime", &InOutCurveObject::OutTime)
            .FieldWith("OutCurve", [](InOutCurveObject& o, const nlohmann::json& j,
                                      engine::ReadContext& c) { ReadCurve(o.OutCurve, j, c); })
            .Field("InTime", &InOutCurveObject::InTime)
            .FieldWith("InCurve", [](InOutCurveObject& o, const nlohmann::json& j, engine::ReadContext& c) {
                ReadCurve(o.InCurve, j, c);
            });
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
