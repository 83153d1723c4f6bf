#pragma once

// Shared by the audio tests: a player on a manual clock, a bundle of sound assets made in
// memory, an audio manager on a kept object, and readers of the recorded audio writes.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/MemoryAssetBundle.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioMixer.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameHooks.h"
#include "engine/time/Player.h"
#include "services/audio/AudioEvent.h"
#include "services/audio/AudioManager.h"
#include "services/audio/AudioTypes.h"
#include "services/audio/ICurrentSceneRecord.h"
#include "support/TestIsolation.h"
#include "world/assets/AssetManager.h"

namespace tolvan::testing {

inline constexpr const char* TestBundle = "audio/test";

// The scene being played, as a test sets it.
struct FixedSceneRecord final : ICurrentSceneRecord {
    explicit FixedSceneRecord(std::shared_ptr<const SceneDesc> scene_) : scene(std::move(scene_)) {}
    std::shared_ptr<const SceneDesc> CurrentSceneDesc() const override { return scene; }
    std::shared_ptr<const SceneDesc> scene;
};

// A sound asset document: its template's source plays `clip` for `length` seconds.
inline nlohmann::json SoundDocument(const std::string& clip, float length, bool loop = false,
                                    const std::string& group = "effects", float volume = 1.0f) {
    return {{"$type", "Tolvan.AudioEvent"},
            {"AudioSource",
             {{"name", clip},
              {"components",
               {{{"$type", "Engine.AudioSource"},
                 {"clip", {{"name", clip}, {"length", length}}},
                 {"loop", loop},
                 {"volume", volume},
                 {"output", group},
                 {"playOnAwake", false}}}}}}};
}

inline nlohmann::json RefTo(const std::string& path) { return {{"$ref", {{"bundle", TestBundle}, {"path", path}}}}; }

class AudioTest : public ::testing::Test {
protected:
    AudioTest() : clock(std::make_shared<engine::ManualClock>()), player(clock) {}

    void SetUp() override {
        // The sound settings come from an empty store, never from the preferences of whoever
        // last played on this machine: effects switched off there would be off here.
        engine::Preferences::UseStore(std::make_unique<engine::PreferenceStore>());
        engine::FrameHooks::Install(player);
        RegisterAudioAssetTypes();
        bundle = std::make_shared<engine::MemoryAssetBundle>(TestBundle);
        AssetManager::Instance().AddBundle(bundle);
        engine::AudioLog::Clear();
    }
    // The test bundle goes, so the next case can add its own under the same name, and the
    // app's mixer, which lives for the process, is back at its defaults.
    void TearDown() override {
        tolvan::testing::TestIsolation::ResetProcessState();
        for (const char* parameter : {"EffectsVolume", "MusicVolume"})
            engine::AudioMixer::Default()->ClearFloat(parameter);
    }

    // A sound asset at "Sounds/<clip>.asset", read through the asset manager.
    AudioEventPtr Sound(const std::string& clip, float length, bool loop = false, const std::string& group = "effects",
                        float volume = 1.0f) {
        const std::string path = "Sounds/" + clip + ".asset";
        bundle->Add(path, SoundDocument(clip, length, loop, group, volume));
        return AudioEvent::Load({TestBundle, path});
    }

    // A manager on a kept object with a listener child, awake and started.
    AudioManager* MakeManager() {
        engine::GameObject* object = engine::GameObject::Create("AudioManager");
        engine::Object::DontDestroyOnLoad(object);
        engine::GameObject* listenerObject = engine::GameObject::Create("Listener", object->transform());
        auto* listener = listenerObject->AddComponent<engine::AudioListener>();
        manager = object->AddComponent<AudioManager>();
        manager->listener = engine::Handle<engine::AudioListener>(listener);
        player.RunFrames(1);
        return manager;
    }

    // The clips that started to play, in order.
    static std::vector<std::string> Started() {
        std::vector<std::string> clips;
        for (const auto& entry : engine::AudioLog::OfKind(engine::AudioLogEntry::Kind::Play)) {
            clips.push_back(entry.what);
        }
        return clips;
    }

    static float MixerDb(const std::string& parameter) {
        float value = 0.0f;
        engine::AudioMixer::Default()->GetFloat(parameter, value);
        return value;
    }

    std::shared_ptr<engine::ManualClock> clock;
    engine::Player player;
    std::shared_ptr<engine::MemoryAssetBundle> bundle;
    AudioManager* manager = nullptr;
};

}  // namespace tolvan::testing
