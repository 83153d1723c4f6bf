// Audio as data: sources that advance in real time and end at their clip's end, the mixer's
// exposed levels, and the record of every write.

#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "engine/time/FrameHooks.h"
#include "support/LogCapture.h"

namespace tolvan::engine::testing {
namespace {

// Each test gets the player with its frame hooks installed and an emptied AudioLog. The log is
// reached through static calls, so entries left by an earlier test would otherwise upset the exact
// counts checked below.
class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FrameHooks::Install(*player);
        AudioLog::Clear();
    }

    // Hands back a source that is silent until the test calls Play, since playOnAwake is switched
    // off here. The clip takes the object's name plus "Clip", so "Once" plays "OnceClip" and a log
    // entry can be traced to both its target and its clip.
    AudioSource* Source(const char* name, float clipLength, bool loop) {
        GameObject* object = GameObject::Create(name);
        auto* source = object->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = AudioClip::Create(std::string(name) + "Clip", clipLength);
        source->loop = loop;
        return source;
    }
};

TEST_F(AudioTest, AClipThatDoesNotLoopStopsAtItsEndInRealTime) {
    AudioSource* once = Source("Once", 1.0f, false);
    AudioSource* looping = Source("Loop", 1.0f, true);
    once->Play();
    looping->Play();
    // Real time runs on while the game is paused.
    Time::SetTimeScale(0.0f);
    // Nine frames of 0.1 s put both sources at 0.9 s, just short of the end. The two frames after
    // that reach 1.1 s, clear of the end by a full frame, so float rounding can't decide the
    // result: the one source has stopped and the looping one has wrapped to 1.1 - 1.0 = 0.1.
    player->RunFrames(9, 0.1);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_NEAR(once->time(), 0.9f, 1e-4f);
    player->RunFrames(2, 0.1);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_NEAR(looping->time(), 0.1f, 1e-4f);
    // The checks above are EXPECTs, which carry on after a failure, so the time scale is put back
    // even when one of them fails.
    Time::SetTimeScale(1.0f);

    const auto ended = AudioLog::OfKind(AudioLogEntry::Kind::Ended);
    // Just one entry: the looping source passed its clip's end too, but wrapping round is not
    // recorded as Ended.
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].target, "Once");
    EXPECT_EQ(ended[0].what, "OnceClip");
}

TEST_F(AudioTest, PlaysStopsAndLevelChangesAreRecordedInOrder) {
    AudioSource* source = Source("Hen", 2.0f, false);
    source->SetVolume(0.5f);
    source->Play();
    source->PlayOneShot(AudioClip::Create("Cluck", 0.3f), 0.5f);
    source->Pause();
    source->UnPause();
    source->Stop();
    // Out of range on purpose: the write is still recorded as the seventh entry, while the source
    // keeps the clamped 1.0.
    source->SetVolume(7.0f);

    using K = AudioLogEntry::Kind;
    const auto& log = AudioLog::Entries();
    // An ASSERT, because the loop below indexes kinds, which has seven elements, by the log's
    // size.
    ASSERT_EQ(log.size(), 7u);
    const K kinds[] = {K::Volume, K::Play, K::PlayOneShot, K::Pause, K::UnPause, K::Stop, K::Volume};
    for (std::size_t i = 0; i < log.size(); ++i) EXPECT_EQ(log[i].kind, kinds[i]) << i;
    EXPECT_EQ(log[2].what, "Cluck");
    // A one-shot is recorded at its effective level, the source's volume times the shot's own
    // scale: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(log[2].value, 0.25f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f) << "volume is held to [0, 1]";
}

TEST_F(AudioTest, MixerExposesItsLevelsInDecibels) {
    auto mixer = AudioMixer::Create("Test", {"effects", "music"}, {{"EffectsVolume", -3.0f}, {"MusicVolume", 0.0f}});
    float value = 0.0f;
    EXPECT_TRUE(mixer->GetFloat("EffectsVolume", value));
    EXPECT_FLOAT_EQ(value, -3.0f);
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", AudioMixer::SilenceDb));
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -80.0f);
    // Clearing drops the value that was set and uncovers the one given at Create, so the level
    // goes from -80 back to 0.
    EXPECT_TRUE(mixer->ClearFloat("MusicVolume"));
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, 0.0f);

    // The capture starts after the accepted writes, so the two errors counted belong to the two
    // refusals: a name that was not exposed and a value that is not a number.
    tolvan::testing::LogCapture log;
    EXPECT_FALSE(mixer->SetFloat("Master", -10.0f)) << "not exposed";
    EXPECT_FALSE(mixer->SetFloat("EffectsVolume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(log.Messages(LogType::Error).size(), 2u);
    EXPECT_EQ(mixer->FindMatchingGroups("music").size(), 1u);
    // An empty search matches every group: effects, music and Master.
    EXPECT_EQ(mixer->FindMatchingGroups("").size(), 3u) << "Master comes with every mixer";

    const auto sets = AudioLog::OfKind(AudioLogEntry::Kind::MixerSet);
    // Only the accepted SetFloat leaves a MixerSet entry. The two refused writes and the
    // ClearFloat leave none.
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].what, "MusicVolume");
}

TEST_F(AudioTest, TemplatesCarrySourcesThatPlayOnAwake) {
    const Template source = Template::Parse(R"({
        "name": "Rooster",
        "components": [
            {"$type": "Engine.AudioSource", "clip": {"name": "Crow", "length": 0.5}, "volume": 0.8,
             "spatialBlend": 1, "maxDistance": 9.9, "spread": 180, "rolloffMode": 1, "output": "effects"},
            {"$type": "Engine.AudioListener"}
        ]
    })");
    GameObject* rooster = source.Instantiate();
    ASSERT_NE(rooster, nullptr);
    auto* audio = rooster->GetComponent<AudioSource>();
    ASSERT_NE(audio, nullptr);
    // The template says nothing of playOnAwake, so a source that already plays here shows that it
    // is on by default.
    EXPECT_TRUE(audio->isPlaying());
    EXPECT_FLOAT_EQ(audio->maxDistance, 9.9f);
    // The template gives enums as numbers, here 1 for Linear, and the output group by name.
    EXPECT_EQ(audio->rolloffMode, AudioRolloffMode::Linear);
    ASSERT_NE(audio->outputAudioMixerGroup, nullptr);
    EXPECT_EQ(audio->outputAudioMixerGroup->name, "effects");
    ASSERT_TRUE(AudioListener::Position().has_value());

    // Six frames make 0.6 s, one frame past the end of the 0.5 s clip.
    player->RunFrames(6, 0.1);
    EXPECT_FALSE(audio->isPlaying());
    Object::Destroy(rooster);
    // The listener is looked for only after another frame has run. With the one listener gone,
    // Position has no value rather than the last one known.
    Step();
    EXPECT_FALSE(AudioListener::Position().has_value());
}

TEST_F(AudioTest, BadClipsAndSourcesWithoutClipsStaySilent) {
    tolvan::testing::LogCapture log;
    EXPECT_FLOAT_EQ(AudioClip::Create("Broken", std::numeric_limits<float>::quiet_NaN())->length, 0.0f);
    AudioSource* silent = Source("Silent", 1.0f, false);
    // The helper always assigns a clip, so it is taken away again to get a source without one.
    silent->clip = nullptr;
    silent->Play();
    EXPECT_FALSE(silent->isPlaying());
    // The counts are read before the zero-length source below is made, so they cover just the
    // broken clip and the Play without a clip.
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u);

    AudioSource* zero = Source("Zero", 0.0f, true);
    zero->Play();
    Step();
    EXPECT_FALSE(zero->isPlaying()) << "a looping clip of no length ends rather than spinning";
}

}  // namespace
}  // namespace tolvan::engine::testing
