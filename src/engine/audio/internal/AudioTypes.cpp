/*
 * Teaches the type registry to fill audio components from JSON. Plain public members are bound
 * directly, while the clip, the output group, the volume and the pitch go through reader functions
 * that look up, build or check a value before the source gets it. Bad input is reported through
 * the ReadContext.
 */
#include "engine/audio/internal/AudioTypes.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan::engine {

namespace {

using nlohmann::json;

// A clip: {"name": ..., "length": seconds}.
void ReadClip(AudioSource& source, const json& j, ReadContext& c) {
    // An explicit null takes the clip away, which differs from malformed JSON below: that reports
    // an error and leaves the source's clip as it was.
    if (j.is_null()) {
        source.clip = nullptr;
        return;
    }
    if (!j.is_object() || !j.contains("name") || !j.contains("length")) {
        c.Error("expected a clip {\"name\", \"length\"}");
        return;
    }
    std::string name;
    float length = 0.0f;
    FieldReader<std::string>::Read(name, j["name"], c);
    FieldReader<float>::Read(length, j["length"], c);
    source.clip = AudioClip::Create(std::move(name), length);
}

// A group of the app's mixer by name ("effects", "music").
void ReadOutput(AudioSource& source, const json& j, ReadContext& c) {
    if (!j.is_string()) {
        c.Error("expected a mixer group name");
        return;
    }
    // The name is resolved against the default mixer at read time; an unknown name leaves the
    // source's present output untouched.
    auto group = AudioMixer::Default()->FindGroup(j.get<std::string>());
    if (!group) {
        c.Error("no mixer group \"" + j.get<std::string>() + "\"");
        return;
    }
    source.outputAudioMixerGroup = std::move(group);
}

}  // namespace

void RegisterAudioTypes() {
    static bool done = false;
    if (done) return;
    // Set before registering, so a nested call would return at once.
    done = true;

    TypeRegistry::Register<AudioSource>("Engine.AudioSource")
        .Base<Component>()
        .FieldWith("clip", ReadClip)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute)
        .FieldWith("volume",
                   [](AudioSource& s, const json& j, ReadContext& c) {
                       // Seeded with the current volume and stored through SetVolume, so template
                       // values get the same clamping and NaN refusal as values set from code.
                       float v = s.volume();
                       FieldReader<float>::Read(v, j, c);
                       s.SetVolume(v);
                   })
        .FieldWith("pitch",
                   [](AudioSource& s, const json& j, ReadContext& c) {
                       float v = s.pitch();
                       FieldReader<float>::Read(v, j, c);
                       s.SetPitch(v);
                   })
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("spread", &AudioSource::spread)
        .Field("rolloffMode", &AudioSource::rolloffMode)
        .FieldWith("output", ReadOutput);
    TypeRegistry::Register<AudioListener>("Engine.AudioListener").Base<Component>();
}

}  // namespace tolvan::engine
