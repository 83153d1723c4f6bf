/*
 * Registers the audio record under its type name, so that a JSON description can fill its one
 * template.
 */
#include "world/visual/AudioAssets.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/TemplateAsset.h"

namespace tolvan {

void AudioAssets::RegisterType() {
    // Function-local static: the registration runs on the first call and later calls skip it.
    static const bool registered = [] {
        engine::TypeRegistry::Register<AudioAssets>("Tolvan.AudioAssets")
            .FieldWith("AudioManager",
                       [](AudioAssets& assets, const nlohmann::json& json, engine::ReadContext& context) {
                           // The shared template reader fills the member in place.
                           TemplateAsset::ReadField(assets.AudioManager, json, context);
                       });
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
