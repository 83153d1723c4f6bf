#pragma once

// A sound asset: a template object carrying an engine audio source whose clip, volume, loop
// flag and mixer group define the sound. Sounds are compared by identity: every reference to
// one asset path yields the same object (Load keeps what it read for the run).

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetRef.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

class AudioEvent {
public:
    engine::Template AudioSource;
    // The asset name (file name of the asset path without folder and extension).
    std::string name;

    // The length of the template source's clip in seconds; 0 without one.
    float ClipLength() const;

    // The event at the reference, read once through the asset manager and then kept;
    // none for an empty reference or an asset that cannot be read (the asset manager logs).
    static std::shared_ptr<AudioEvent> Load(const engine::AssetRef& ref);

    static void RegisterType();
};

using AudioEventPtr = std::shared_ptr<AudioEvent>;

// Reads a field that holds a reference to a sound asset ({"$ref": ...} or null).
void ReadAudioEventRef(AudioEventPtr& into, const nlohmann::json& json, engine::ReadContext& context);
void ReadAudioEventRefs(std::vector<AudioEventPtr>& into, const nlohmann::json& json, engine::ReadContext& context);

// Field readers for registrations: .FieldWith("DefaultClick", AudioEventField(&UiSounds::DefaultClick)).
template <typename C>
auto AudioEventField(AudioEventPtr C::*member) {
    return [member](C& owner, const nlohmann::json& json, engine::ReadContext& context) {
        ReadAudioEventRef(owner.*member, json, context);
    };
}
template <typename C>
auto AudioEventListField(std::vector<AudioEventPtr> C::*member) {
    return [member](C& owner, const nlohmann::json& json, engine::ReadContext& context) {
        ReadAudioEventRefs(owner.*member, json, context);
    };
}

// Reads a template field: an inline tree, a reference to a template asset, or null (empty).
void ReadTemplateTree(engine::Template& into, const nlohmann::json& json, engine::ReadContext& context);

}  // namespace tolvan
