/*
 * Reads sound assets and references to them from JSON, and derives asset names and clip lengths.
 * The field readers for one reference and for a list both end in Load, which hands out the shared
 * object kept for the asset. Bad input is reported to the read context instead of being thrown
 * further.
 */
#include "services/audio/AudioEvent.h"

#include <string>

#include "engine/scene/TypeBuilder.h"
#include "services/audio/KeptAudioAssets.h"
#include "world/assets/TemplateAsset.h"

namespace tolvan {

// "audio/ui/click.soft.json" gives "click.soft": only the last extension goes. A name whose only
// dot comes first, such as ".click", stays whole.
std::string AudioAssetName(const std::string& assetPath) {
    const auto slash = assetPath.find_last_of('/');
    std::string file = slash == std::string::npos ? assetPath : assetPath.substr(slash + 1);
    const auto dot = file.rfind('.');
    if (dot != std::string::npos && dot > 0) file.resize(dot);
    return file;
}

float AudioEvent::ClipLength() const {
    if (AudioSource.empty()) return 0.0f;
    // The length comes from the template's JSON tree, so no copy has to be instantiated to learn
    // it.
    const nlohmann::json& tree = AudioSource.tree();
    const auto components = tree.find("components");
    if (components == tree.end() || !components->is_array()) return 0.0f;
    for (const nlohmann::json& component : *components) {
        // The first audio source decides: if it has no clip the result is 0, even when a later one
        // has.
        if (!component.is_object() || component.value("$type", std::string()) != "Engine.AudioSource") continue;
        const auto clip = component.find("clip");
        if (clip == component.end() || !clip->is_object()) return 0.0f;
        const auto length = clip->find("length");
        return length != clip->end() && length->is_number() ? length->get<float>() : 0.0f;
    }
    return 0.0f;
}

std::shared_ptr<AudioEvent> AudioEvent::Load(const engine::AssetRef& ref) {
    return LoadKeptAudioAsset<AudioEvent>(ref);
}

void ReadTemplateTree(engine::Template& into, const nlohmann::json& json, engine::ReadContext& context) {
    TemplateAsset::ReadField(into, json, context);
}

void ReadAudioEventRef(AudioEventPtr& into, const nlohmann::json& json, engine::ReadContext& context) {
    engine::AssetRef ref;
    try {
        ref = json.get<engine::AssetRef>();
    } catch (const nlohmann::json::exception& error) {
        // The target keeps its former value after this error.
        context.Error(std::string("expected a reference to a sound asset: ") + error.what());
        return;
    }
    into = AudioEvent::Load(ref);
}

void ReadAudioEventRefs(std::vector<AudioEventPtr>& into, const nlohmann::json& json, engine::ReadContext& context) {
    // Cleared before any check, so null or malformed input leaves an empty list, not the previous
    // one.
    into.clear();
    if (json.is_null()) return;
    if (!json.is_array()) {
        context.Error("expected a list of references to sound assets");
        return;
    }
    for (const nlohmann::json& entry : json) {
        AudioEventPtr event;
        ReadAudioEventRef(event, entry, context);
        // An entry that failed to load is still added as null, which keeps later sounds at their
        // authored index for AudioAnimationEventHandler.
        into.push_back(std::move(event));
    }
}

void AudioEvent::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<AudioEvent>("Tolvan.AudioEvent")
            .FieldWith("AudioSource", [](AudioEvent& e, const nlohmann::json& j, engine::ReadContext& c) {
                ReadTemplateTree(e.AudioSource, j, c);
            });
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
