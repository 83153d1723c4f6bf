// The test and sample components: the skinning sample's two-bone quad and its looping
// clip, the AI tester's reports without a creature or a clip, the mesh combiner without a
// swapper, the per-frame probe, and the tool-effect trigger's own controller and restart
// of its particle effects.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/ClientTypes.h"
#include "debug/scripts/BoneWeightExample.h"
#include "debug/scripts/CameraCapture.h"
#include "debug/scripts/CombineIt.h"
#include "debug/scripts/DebugToolFxTriggerScript.h"
#include "debug/scripts/DontDeleteMeIKeepThisClipShort.h"
#include "debug/scripts/StartStopAiTester.h"
#include "engine/EngineTestSupport.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/LogCapture.h"

namespace tolvan::testing {
namespace {

using engine::GameObject;

// Builds small scenes out of the sample components, runs engine frames by hand with Step and
// compares what is left behind: bone positions, log lines, child objects, and the controller on an
// animator. The fixture keeps no state of its own, so each test creates the objects it needs after
// SetUp has registered the client types. Where log lines are compared, the LogCapture exists
// before the calls that should write them. Expected lists are compared whole, so an extra message
// or a changed order fails as well.
class TestScriptsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterClientTypes();
    }
};

TEST_F(TestScriptsTest, TheSkinningSampleSwingsTheLowerEdgeAlongZOverTwoSeconds) {
    GameObject* sample = GameObject::Create("Sample");
    sample->AddComponent<BoneWeightExample>();
    // A frame of zero length lets the component build its renderer, bones and clip without using
    // up clip time, so the count in now can start at 0.
    Step(0.0);
    const auto* renderer = sample->GetComponentInChildren<engine::SkinnedMeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->gameObject()->name(), "smrRoot");
    ASSERT_EQ(renderer->bones.size(), 2u);
    const engine::Transform* lower = renderer->bones[0].Get();
    const engine::Transform* upper = renderer->bones[1].Get();
    EXPECT_EQ(lower->gameObject()->name(), "Lower");
    EXPECT_EQ(upper->gameObject()->name(), "Upper");
    const auto& weights = renderer->sharedMesh->boneWeights;
    ASSERT_EQ(weights.size(), 4u);
    // Vertices 1 and 2 are the neighbours across the split: vertex 1 follows bone 0 (Lower) and
    // vertex 2 follows bone 1 (Upper).
    EXPECT_EQ(weights[1].boneIndex0, 0);
    EXPECT_EQ(weights[2].boneIndex0, 1);
    EXPECT_EQ(renderer->sharedMesh->bindposes.size(), 2u);

    struct Sample {
        double at;
        float z;
    };
    double now = 0.0;
    // Swing 0 to 3 and back takes two seconds. The third sample is the one that proves the loop: a
    // clip that stopped at its end would still stand at 0 after 3 s, not at 3.
    for (const Sample& s : std::vector<Sample>{{1.0, 3.0f}, {2.0, 0.0f}, {3.0, 3.0f}}) {
        // The small slack absorbs rounding in the summed steps. Ten additions of 0.1 give slightly
        // less than 1.0, so a plain now < s.at would take an eleventh step and sample at about 1.1
        // s.
        while (now < s.at - 1e-9) {
            Step(0.1);
            now += 0.1;
        }
        EXPECT_NEAR(lower->localPosition().z, s.z, 0.05f) << "at " << s.at << " s";
        EXPECT_FLOAT_EQ(upper->localPosition().z, 0.0f);
    }
}

TEST_F(TestScriptsTest, TheAiTesterReportsWhatIsMissingAndAClipWithoutAnNpcDoesNothing) {
    // The object carries the tester and nothing else added here, so its search for a creature
    // comes back empty.
    auto* tester = GameObject::Create("Cow")->AddComponent<StartStopAiTester>();
    LogCapture log;
    tester->StopAi();
    tester->StartAi();
    tester->PlayGeneralPurposeClip();
    // The messages are compared in call order, which is why StopAI stands before StartAI.
    EXPECT_EQ(log.Messages(engine::LogType::Error),
              (std::vector<std::string>{"StopAI: No CreatureBehaviour found", "StartAI: No CreatureBehaviour found"}));
    EXPECT_EQ(log.Messages(engine::LogType::Warning),
              (std::vector<std::string>{"PlayGeneralPurposeClip(): Can't play clip. Clip is null."}));
    // Emptying the capture makes the last check speak for the second clip call alone.
    log.Clear();
    tester->GeneralPurposeClip = std::make_shared<engine::AnimationClip>();
    tester->PlayGeneralPurposeClip();
    // With a clip set, the null warning no longer applies, and the absent NPC is passed over
    // without a message of any type.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TestScriptsTest, TheCombinerWithoutASwapperAndTheProbeEachFrame) {
    GameObject* object = GameObject::Create("Dressed");
    object->AddComponent<CombineIt>();
    object->AddComponent<DontDeleteMeIKeepThisClipShort>();
    LogCapture log;
    Step();
    Step();
    // One line per Step: two frames, two messages.
    EXPECT_EQ(log.Messages(engine::LogType::Log), (std::vector<std::string>{"Zoing", "Zoing"}));
    // The combiner has run through the same two frames and, finding no swapper, has put no
    // combined object under its own.
    EXPECT_EQ(object->transform()->childCount(), 0);
    EXPECT_EQ(GameObject::Create("Camera")->AddComponent<CameraCapture>()->pngName, "capture.asset");
}

TEST_F(TestScriptsTest, TheToolEffectTriggerSwapsTheClipInAControllerOfItsOwnAndRestartsTheEffects) {
    auto base = std::make_shared<engine::AnimatorController>();
    auto original = std::make_shared<engine::AnimationClip>();
    // The trigger finds the clip to replace by this name, so the base controller needs a clip that
    // bears it.
    original->name = DebugToolFxTriggerScript::ToolUseClipName;
    base->clips.push_back(original);
    base->Finish();
    GameObject* farmer = GameObject::Create("Farmer");
    // The object stays inactive while the animator, its controller, the child effect and the clip
    // are put in place. Activating it last is what makes the trigger install its controller, and
    // the checks follow without a frame between them.
    farmer->SetActive(false);
    auto* animator = farmer->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(base);
    auto* particles = GameObject::Create("Dust", farmer->transform())->AddComponent<engine::ParticleSystem>();
    auto* trigger = farmer->AddComponent<DebugToolFxTriggerScript>();
    trigger->toolUseClip = std::make_shared<engine::AnimationClip>();
    trigger->toolUseClip->name = "swing";
    farmer->SetActive(true);

    const auto* own = dynamic_cast<const engine::AnimatorOverrideController*>(animator->runtimeAnimatorController().get());
    ASSERT_NE(own, nullptr);
    // The replacement is looked up under the name of the clip it replaces, not under its own name,
    // "swing".
    EXPECT_EQ(own->Get(DebugToolFxTriggerScript::ToolUseClipName), trigger->toolUseClip);
    EXPECT_EQ(base->FindClip(DebugToolFxTriggerScript::ToolUseClipName), original) << "the shared controller is untouched";

    // Stopped first, so that a playing effect afterwards can only come from the event. The event
    // goes to the farmer while the particles sit on a child object.
    particles->Stop();
    engine::Animator::FireAnimationEvent(farmer, "ToolHit");
    EXPECT_TRUE(particles->isPlaying());
}

}  // namespace
}  // namespace tolvan::testing
