#include "services/audio/AudioAssets.h"

#include "engine/scene/TypeRegistry.h"
#include "services/audio/AudioEvent.h"

namespace tolvan {

void AudioAssets::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<AudioAssets>("Tolvan.AudioAssets")
            .FieldWith("AudioManager",
                       [](AudioAssets& assets, const nlohmann::json& json, engine::ReadContext& context) {
                           ReadTemplateTree(assets.AudioManager, json, context);
                       });
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
