// The dialog window: a tap while a line types completes it without moving on; after the
// last line a tap posts DialogueUiClosed with the dialog's id; a line whose speaker is
// unknown is skipped; the camera's approach and the portrait's scale stay finite for a
// farmer that cannot walk and a model without height; a live edit of the speaker's record
// types the line again.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/loca/LocalizableString.h"
#include "engine/assets/MemoryAssetBundle.h"
#include "engine/ui/Text.h"
#include "npc/NpcFixture.h"
#include "npc/npcs/NpcDesc.h"
#include "npc/npcs/NpcDialogUi.h"
#include "npc/npcs/NpcDialogsDesc.h"
#include "support/LogCapture.h"
#include "world/assets/AssetManager.h"

namespace tolvan {
namespace {

using testing::TestIsolation;

// Builds the dialog window from a JSON template and drives it with hand-made dialogs, taps and
// frames. The fixture subscribes to the closing event and gathers the ids it carries, so a case
// compares the text shown, the line index and the closed ids after each step. A dialog goes in
// through Setup, frames type its line, and TryContinue stands for a tap. The measures cases need
// no window and call static functions with tables of numbers.
constexpr const char* kDialogTemplate = R"({"name": "NpcDialogUi", "components": [
    {"$type": "Engine.EventTrigger"},
    {"$type": "Tolvan.NpcDialogUi", "TypewriterLettersPerSecond": 10,
     "exitArea": {"$path": "", "$type": "Engine.EventTrigger"},
     "text": {"$path": "Line", "$type": "Engine.Text"}}],
    "children": [{"name": "Line", "components": [{"$type": "Engine.Text"}]}]})";

class NpcDialogUiTest : public testing::NpcFixture {
protected:
    // The base fixture comes first because recording the speaker needs its front end. The speaker
    // is recorded before any case calls Setup, as a line whose speaker has no record is skipped.
    void SetUp() override {
        NpcFixture::SetUp();
        Record<NpcDesc>(kNpcDescId, R"({"radius": 0.4})");
        dialog = engine::Template(nlohmann::json::parse(kDialogTemplate)).Instantiate()->GetComponent<NpcDialogUi>();
        closedSubscription = TestIsolation::Subscribe(TolvanEvent::DialogueUiClosed, [this](const EventPayload& payload) {
            closed.push_back(*payload.As<std::int32_t>());
        });
    }
    // The window goes before the base takes down the front end and scene that it was created
    // under.
    void TearDown() override {
        engine::Object::DestroyImmediate(dialog->gameObject());
        NpcFixture::TearDown();
    }
    // Each pair is a text key and the desc id of its speaker. The record is handed straight to
    // Setup and is not registered in the design database.
    std::shared_ptr<NpcDialogsDesc> Dialog(int32_t id, const std::vector<std::pair<std::string, int32_t>>& lines) {
        auto desc = std::make_shared<NpcDialogsDesc>();
        desc->id = id;
        for (const auto& [key, speaker] : lines) desc->dialogData.push_back(NpcDialogData{key, speaker});
        return desc;
    }
    // While a line types this is the part revealed so far, so a length below that of Line() means
    // typing is still going on.
    std::string Shown() const { return dialog->text->text(); }
    static std::string Line(const char* key) { return LocalizableString::Get(key); }

    NpcDialogUi* dialog = nullptr;
    EventSubscription closedSubscription;
    std::vector<int32_t> closed;
};

TEST_F(NpcDialogUiTest, ATapWhileTypingCompletesTheLineAndTheTapAfterTheLastLineClosesWithTheId) {
    dialog->Setup(Dialog(250101, {{"dialog.test.first", kNpcDescId}, {"dialog.test.second", kNpcDescId}}));
    player.RunFrames(1);
    // The table below counts on an unfinished line. Had it been complete, the first tap would move
    // on and each later row would be off by one.
    ASSERT_LT(Shown().size(), Line("dialog.test.first").size()) << "still typing";

    // The index counts lines from 0, so with two lines the closing tap leaves it at 2, one past
    // the last. The second row expects an empty text because no frame runs between the taps, and
    // the last row keeps the finished line on show.
    const struct {
        const char* what;
        int index;
        std::string shown;
        size_t closedCount;
    } taps[] = {
        {"completes the first line", 0, Line("dialog.test.first"), 0},
        {"moves to the second line", 1, "", 0},
        {"completes the second line", 1, Line("dialog.test.second"), 0},
        {"ends the dialog", 2, Line("dialog.test.second"), 1},
    };
    for (const auto& tap : taps) {
        dialog->TryContinue();
        EXPECT_EQ(dialog->CurrentDialogIndex(), tap.index) << tap.what;
        EXPECT_EQ(Shown(), tap.shown) << tap.what;
        EXPECT_EQ(closed.size(), tap.closedCount) << tap.what;
    }
    EXPECT_EQ(closed, (std::vector<int32_t>{250101}));
}

TEST_F(NpcDialogUiTest, TypingRevealsTheLineAtItsSpeedAndALineOfAnUnknownSpeakerIsSkipped) {
    dialog->Setup(Dialog(250102, {{"dialog.test.first", kNpcDescId}, {"dialog.test.unknown", 249999}}));
    player.RunFrames(30);
    // The text is compared with a prefix of its own length, so the check holds however many
    // letters 30 frames reveal.
    EXPECT_EQ(Shown(), Line("dialog.test.first").substr(0, Shown().size()));
    player.RunFrames(900);
    EXPECT_EQ(Shown(), Line("dialog.test.first"));
    dialog->TryContinue();
    EXPECT_EQ(dialog->CurrentDialogIndex(), 1);
    EXPECT_EQ(Shown(), Line("dialog.test.first")) << "the unknown speaker's line is not shown";
    EXPECT_TRUE(log.AnyContains("the speaker 249999 of line 1 is unknown"));
    // The skipped line has nothing left to type, so a single tap at index 1 ends the dialog.
    dialog->TryContinue();
    EXPECT_EQ(closed, (std::vector<int32_t>{250102}));
}

TEST_F(NpcDialogUiTest, ALiveEditOfTheSpeakerTypesTheLineAgainAndOtherRecordsChangeNothing) {
    dialog->Setup(Dialog(250103, {{"dialog.test.first", kNpcDescId}}));
    player.RunFrames(900);
    ASSERT_EQ(Shown(), Line("dialog.test.first"));
    // Its id is 240108, which no line of this dialog names as speaker, so the finished text must
    // stay.
    auto other = std::make_shared<NpcDesc>();
    other->id = kNpcDescId + 7;
    dialog->OnDescLiveUpdate(other);
    player.RunFrames(2);
    EXPECT_EQ(Shown(), Line("dialog.test.first"));
    // No field of the speaker's record was changed, so the matching id alone is enough to start
    // the line over.
    dialog->OnDescLiveUpdate(FrontEnd::Instance()->DesignDB().GetById<NpcDesc>(kNpcDescId));
    player.RunFrames(2);
    EXPECT_LT(Shown().size(), Line("dialog.test.first").size()) << "typing again";
    EXPECT_EQ(dialog->CurrentDialogIndex(), 0);
}

TEST(NpcDialogUiMeasuresTest, TheCameraTakesTheWalkingTimeAndAFarmerThatCannotWalkJumps) {
    // 6 units at 3 units per second take 2 seconds. A plain division would give infinity for speed
    // 0 and -6 seconds for speed -1, so both must come out as 0.
    const struct {
        float distance, walkSpeed, seconds;
    } cases[] = {{6.0f, 3.0f, 2.0f}, {0.0f, 3.0f, 0.0f}, {6.0f, 0.0f, 0.0f}, {6.0f, -1.0f, 0.0f}};
    for (const auto& c : cases) {
        const float seconds = NpcDialogUi::CameraApproachSeconds(c.distance, c.walkSpeed);
        EXPECT_TRUE(std::isfinite(seconds)) << c.distance << " at " << c.walkSpeed;
        EXPECT_FLOAT_EQ(seconds, c.seconds) << c.distance << " at " << c.walkSpeed;
    }
}

TEST(NpcDialogUiMeasuresTest, APortraitModelIsScaledTo122UnitsAndOneWithoutHeightKeepsItsOffset) {
    // The rows fit offset + 1.22 / height - 1 on each axis, so 0 means the model's own size. A
    // height of 2.44 gives 0.5 - 1 = -0.5, and 0.61 gives 2 - 1 = 1 plus the offset 0.1 on x.
    // Height 0 skips the division.
    const struct {
        engine::Vector3 offset;
        float height;
        engine::Vector3 scale;
    } cases[] = {
        {{0, 0, 0}, 1.22f, {0, 0, 0}},
        {{0, 0, 0}, 2.44f, {-0.5f, -0.5f, -0.5f}},
        {{0.1f, 0, 0}, 0.61f, {1.1f, 1.0f, 1.0f}},
        {{0.1f, 0, 0}, 0.0f, {0.1f, 0, 0}},
    };
    for (const auto& c : cases) {
        const engine::Vector3 scale = NpcDialogUi::PortraitScale(c.offset, c.height);
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(scale[axis], c.scale[axis], 1e-5f) << c.height;
    }
}

// A dressed portrait plays the speaker's own dialogue clip, named by reference; a reference
// that does not load leaves the portrait on its state machine's own clip.
TEST_F(NpcDialogUiTest, APortraitPlaysTheDialogueClipTheSpeakerNames) {
    auto bundle = std::make_shared<engine::MemoryAssetBundle>("test/dialogue-clips");
    bundle->Add("Wave.asset", nlohmann::json::parse(R"({"$type": "Tolvan.AnimationClipAsset",
        "Clip": {"name": "npc_wave", "length": 2}})"));
    AssetManager::Instance().AddBundle(bundle);
    NpcDesc speaker;
    speaker.OverrideDialogueAnim = engine::AssetRef{"test/dialogue-clips", "Wave.asset"};
    const engine::AnimationClipRef clip = NpcDialogUi::DialogueClipOf(speaker);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "npc_wave");
    EXPECT_FLOAT_EQ(clip->length, 2.0f);

    // This capture hides the fixture's own log for the rest of the case and starts after the good
    // load, so the error it finds belongs to the missing asset.
    testing::LogCapture log;
    speaker.OverrideDialogueAnim = engine::AssetRef{"test/dialogue-clips", "Missing.asset"};
    EXPECT_EQ(NpcDialogUi::DialogueClipOf(speaker), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "The clip test/dialogue-clips:Missing.asset did not load"));
    // The asset manager is a shared instance, so the bundle is taken out again for the cases that
    // follow.
    AssetManager::Instance().ClearBundles();
}

}  // namespace
}  // namespace tolvan
