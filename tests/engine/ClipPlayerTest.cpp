// The clip player: named states, wrap modes, curves built at run time and clip events.

#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeRegistry.h"
#include "support/LogCapture.h"

namespace tolvan::engine::testing {
namespace {

// Receives clip events. Each method writes to the journal, so a test can see which one was called
// and with what argument; one takes nothing and the other takes the event's integer.
class Listener : public Component {
public:
    void ToolHit() { Journal().push_back("ToolHit"); }
    void Sound(int index) { Journal().push_back("Sound " + std::to_string(index)); }
};

class ClipPlayerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Clip events name their method as text and templates name the component as
        // "Test.ClipListener", so both must be registered before a clip plays or a template is
        // read.
        TypeRegistry::Register<Listener>("Test.ClipListener")
            .Base<Component>()
            .Method("ToolHit", &Listener::ToolHit)
            .Method("Sound", &Listener::Sound);
    }
    // Makes a clip without curves or events. Its length is simply set, so a clip can have a
    // duration even though it moves nothing.
    static AnimationClipRef Clip(const char* name, float length, bool loop = false) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = name;
        clip->length = length;
        clip->loop = loop;
        return clip;
    }
};

// The debug combiner's clip: one curve on a child's local z, keys (0, 0), (1, 3), (2, 0).
TEST_F(ClipPlayerTest, ACurveClipBuiltAtRunTimeMovesTheChild) {
    GameObject* root = GameObject::Create("Character");
    GameObject* lower = GameObject::Create("Lower", root->transform());
    // Starts with length 0; adding the curve extends it to the time of the last key, 2.
    auto clip = Clip("test", 0.0f, true);
    ASSERT_TRUE(clip->SetCurve("Lower", "localPosition.z", AnimationCurve({{0, 0, 0, 0}, {1, 3, 0, 0}, {2, 0, 0, 0}})));
    EXPECT_FLOAT_EQ(clip->length, 2.0f);
    auto* clips = root->AddComponent<Animation>();
    clips->AddClip(clip, "test");
    ASSERT_TRUE(clips->Play("test"));
    clips->GetState("test")->wrapMode = WrapMode::Loop;
    // Ten steps of 0.05 reach time 0.5. With flat tangents the rise from 0 to 3 follows 3t² - 2t³,
    // which is 0.5 there, so z is 1.5.
    player->RunFor(0.5, 0.05);
    EXPECT_NEAR(lower->transform()->localPosition().z, 1.5f, 1e-4f) << "flat tangents: the middle of the rise";
    player->RunFor(0.5, 0.05);
    EXPECT_NEAR(lower->transform()->localPosition().z, 3.0f, 1e-4f);
    // The total is now 2.5, and in a clip of length 2 that wraps to 0.5, the same place as in the
    // first check.
    player->RunFor(1.5, 0.05);
    EXPECT_NEAR(lower->transform()->localPosition().z, 1.5f, 1e-4f) << "looped into the next round";
    EXPECT_TRUE(clips->isPlaying());
    tolvan::testing::LogCapture log;
    // A property the clip cannot drive is refused with false and one error.
    EXPECT_FALSE(clip->SetCurve("", "color.r", AnimationCurve()));
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
}

TEST_F(ClipPlayerTest, StatesPlayRewindStopAndWrap) {
    GameObject* tree = GameObject::Create("Tree");
    tree->AddComponent<Listener>();
    auto* clips = tree->AddComponent<Animation>();
    // The default clip is set through the field and not through AddClip, yet it gets a state under
    // its own name and makes up the count of 3 below.
    clips->clip = Clip("Harvestable", 1.0f, true);
    auto impact = Clip("ToolImpact", 0.5f);
    impact->events.push_back({0.25f, "ToolHit", nullptr});
    clips->AddClip(impact, "ToolImpact");
    clips->AddClip(Clip("Depleted", 0.0f), "Depleted");
    EXPECT_FALSE(clips->isPlaying());
    Step();  // Start plays the default clip
    EXPECT_TRUE(clips->IsPlaying("Harvestable"));
    EXPECT_EQ(clips->GetClipCount(), 3);

    // Once: the event fires as the time passes it, then the state stops at the end, time 0.
    clips->Rewind("ToolImpact");
    ASSERT_TRUE(clips->Play("ToolImpact"));
    EXPECT_FALSE(clips->IsPlaying("Harvestable")) << "playing one stops the others";
    // Taking the journal empties it, so the checks that follow see only what the next steps add.
    TakeJournal();
    // The steps bring the state to 0.2, 0.4 and 0.6. The event at 0.25 falls within the second,
    // and the third passes the end at 0.5.
    Step(0.2);
    EXPECT_TRUE(TakeJournal().empty());
    Step(0.2);
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{"ToolHit"});
    Step(0.2);
    EXPECT_FALSE(clips->isPlaying());
    EXPECT_FLOAT_EQ(clips->GetState("ToolImpact")->time, 0.0f);

    // Speed and normalized time; a clip of length 0 ends at the next step.
    AnimationState* looping = clips->GetState("Harvestable");
    // One step of 0.2 at speed 2 advances the time by 0.4, which is 0.4 of a clip of length 1.
    looping->speed = 2.0f;
    clips->Rewind("Harvestable");
    clips->Play("Harvestable");
    Step(0.2);
    EXPECT_NEAR(looping->normalizedTime(), 0.4f, 1e-5f);
    ASSERT_TRUE(clips->Play("Depleted"));
    Step();
    EXPECT_FALSE(clips->IsPlaying("Depleted"));
    // ClampForever holds the end and keeps playing.
    clips->GetState("ToolImpact")->wrapMode = WrapMode::ClampForever;
    clips->Play("ToolImpact");
    // Runs for twice the clip's length. The time must stay at 0.5 instead of going back to 0 as it
    // did with the earlier mode.
    player->RunFor(1.0, 0.1);
    EXPECT_TRUE(clips->IsPlaying("ToolImpact"));
    EXPECT_FLOAT_EQ(clips->GetState("ToolImpact")->time, 0.5f);
    clips->Stop();
    EXPECT_FALSE(clips->isPlaying());

    tolvan::testing::LogCapture log;
    // An unknown name is only a warning, unlike a curve on an unusable property, which is an
    // error.
    EXPECT_FALSE(clips->Play("Missing"));
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u);
}

// A template names the clip player with its default clip and its named states; a clip's
// events reach the object's methods as they do for clips made in code.
TEST_F(ClipPlayerTest, TemplatesCarryTheClipPlayerAndItsClips) {
    // The number 2 for "wrapMode" is read as WrapMode::Loop. "Depleted" gives nothing but a name,
    // and that is enough to get a state.
    const Template t = Template::Parse(R"({"name": "Tree", "components": [
        {"$type": "Test.ClipListener"},
        {"$type": "Engine.Animation", "playAutomatically": true, "wrapMode": 2,
         "clip": {"name": "Harvestable", "length": 1.0, "loop": true},
         "clips": [{"name": "ToolImpact", "length": 0.5,
                    "events": [{"time": 0.25, "function": "Sound", "int": 3}, {"time": 0.3}]},
                   {"name": "Depleted"}]}]})");
    GameObject* tree = t.Instantiate();
    auto* clips = tree->GetComponent<Animation>();
    ASSERT_NE(clips, nullptr);
    EXPECT_EQ(clips->wrapMode, WrapMode::Loop);
    ASSERT_NE(clips->clip, nullptr);
    EXPECT_EQ(clips->clip->name, "Harvestable");
    ASSERT_NE(clips->GetState("ToolImpact"), nullptr);
    ASSERT_NE(clips->GetState("Depleted"), nullptr);
    EXPECT_EQ(clips->GetState("ToolImpact")->clip->events.size(), 1u) << "an event without a function is skipped";
    Step();  // Start plays the default clip
    EXPECT_TRUE(clips->IsPlaying("Harvestable"));

    ASSERT_TRUE(clips->Play("ToolImpact"));
    TakeJournal();
    // The two steps reach 0.4 and so pass the event at 0.25. Its "int" of 3 arrives as the
    // argument of Sound.
    Step(0.2);
    Step(0.2);
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{"Sound 3"});
}

TEST_F(ClipPlayerTest, ClipsThatAreNoClipsAreRefusedByField) {
    // Opened before the template is parsed, so an error counts whether it is logged while parsing
    // or while instantiating.
    tolvan::testing::LogCapture log;
    const Template t = Template::Parse(R"({"name": "Tree", "components": [
        {"$type": "Engine.Animation", "clip": 7, "clips": {"name": "NotAnArray"}}]})");
    GameObject* tree = t.Instantiate();
    auto* clips = tree->GetComponent<Animation>();
    ASSERT_NE(clips, nullptr);
    EXPECT_EQ(clips->clip, nullptr);
    // The wrong fields are dropped one by one, each with its own error: a number where a clip
    // object belongs, and an object where an array belongs. The component itself is still created,
    // just without clips.
    EXPECT_EQ(clips->GetClipCount(), 0);
    EXPECT_EQ(log.Messages(LogType::Error).size(), 2u);
}

}  // namespace
}  // namespace tolvan::engine::testing
