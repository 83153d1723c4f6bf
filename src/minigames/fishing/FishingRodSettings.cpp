/*
 * Supplies the curves and durations that the rod renderer reads while the float flies, dips or
 * comes back. Load asks the asset manager for the asset named in the visual database and falls
 * back to one shared built-in set, so callers get settings even when there is no front end, no
 * reference or no loadable asset.
 */
#include "minigames/fishing/FishingRodSettings.h"

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationCurveReader.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/AssetManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

// The member pointer is a template argument, so each curve gets a plain function of its own that
// can be passed to FieldWith without carrying any state.
template <engine::AnimationCurve FishingRodSettings::*Curve>
void ReadCurve(FishingRodSettings& settings, const nlohmann::json& json, engine::ReadContext& context) {
    engine::ReadAnimationCurve(settings.*Curve, json, context);
}

}  // namespace

void FishingRodSettings::RegisterType() {
    static const bool registered = [] {
        using S = FishingRodSettings;
        engine::TypeRegistry::Register<S>("Tolvan.FishingRodSettings")
            .FieldWith("throwXCurve", &ReadCurve<&S::throwXCurve>)
            .FieldWith("throwYCurve", &ReadCurve<&S::throwYCurve>)
            .FieldWith("pullXCurve", &ReadCurve<&S::pullXCurve>)
            .FieldWith("pullYCurve", &ReadCurve<&S::pullYCurve>)
            .Field("throwDuration", &S::throwDuration)
            .Field("pullDuration", &S::pullDuration)
            .FieldWith("throwRotationCurve", &ReadCurve<&S::throwRotationCurve>)
            .FieldWith("pullRotationCurve", &ReadCurve<&S::pullRotationCurve>)
            .FieldWith("floaterWithFishCurve", &ReadCurve<&S::floaterWithFishCurve>);
        return true;
    }();
    (void)registered;
}

std::shared_ptr<const FishingRodSettings> FishingRodSettings::BuiltIn() {
    static const std::shared_ptr<const FishingRodSettings> builtIn = [] {
        auto settings = std::make_shared<FishingRodSettings>();
        settings->throwXCurve = engine::AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
        // The arc starts at 0, peaks at 1 halfway and returns to 0; the slopes 4, 0 and -4 are
        // those of 4p(1 - p) at these three points.
        settings->throwYCurve =
            engine::AnimationCurve({{0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, -4.0f}});
        // The pull-in can share the throw's curves because they run over progress from 0 to 1, and
        // the renderer passes its own start and end for the way back.
        settings->pullXCurve = settings->throwXCurve;
        settings->pullYCurve = settings->throwYCurve;
        // With a fish on, the float dips 0.15 below its place at 30% of the time and is back at
        // 100%.
        settings->floaterWithFishCurve =
            engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.3f, -0.15f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
        return settings;
    }();
    return builtIn;
}

std::shared_ptr<const FishingRodSettings> FishingRodSettings::Load() {
    RegisterType();
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (frontEnd == nullptr) return BuiltIn();
    const engine::AssetRef& ref = frontEnd->VisualDB().FishingRodSettings;
    if (ref.IsEmpty()) return BuiltIn();
    std::shared_ptr<const FishingRodSettings> loaded = AssetManager::Instance().GetByPath<FishingRodSettings>(ref.bundle, ref.path);
    if (loaded == nullptr) {
        // Only a named asset that fails to load is logged; a missing front end or an empty
        // reference falls back silently.
        engine::Debug::LogErrorFormat("FishingRodSettings: {}:{} did not load; the rod flies on its built-in curves",
                                      ref.bundle, ref.path);
        return BuiltIn();
    }
    return loaded;
}

}  // namespace tolvan
