// The frame-timing markers: how a marker pair is inserted into the engine's frame-loop tree
// (every list that holds the phase, once, around its first node of that type), the labels
// and their numbering, and the marked loop installed on the running engine, whose frames
// then log the frame pair first and last, past the client's log filter, and still run the
// game's steps.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/TolvanLogHandler.h"
#include "debug/loop/CustomPlayerLoopSetup.h"
#include "engine/EngineTestSupport.h"
#include "engine/app/Log.h"
#include "engine/time/FrameLoop.h"
#include "support/LogCapture.h"

namespace tolvan::testing {
namespace {

using engine::FrameLoopNode;
namespace f = engine::frameloop;

struct Leaf {
    static constexpr std::string_view Name = "Test.Leaf";
};
struct Missing {
    static constexpr std::string_view Name = "Test.Missing";
};

FrameLoopNode Node(std::string_view type, std::vector<FrameLoopNode> children = {}) {
    return FrameLoopNode{type, {}, {}, std::move(children)};
}

// The types of a list, a client node (a marker) shown as "*".
std::vector<std::string> Types(const FrameLoopNode& node) {
    std::vector<std::string> types;
    for (const FrameLoopNode& sub : node.subSystemList) types.emplace_back(sub.type.empty() ? "*" : std::string(sub.type));
    return types;
}

class FrameTimingMarkersTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        savedIndex = CustomPlayerLoopSetup::sortingIndex;
        CustomPlayerLoopSetup::sortingIndex = 0;
    }
    void TearDown() override {
        CustomPlayerLoopSetup::sortingIndex = savedIndex;
        EngineTest::TearDown();
    }
    int savedIndex = 0;
};

TEST_F(FrameTimingMarkersTest, APairGoesAroundTheFirstNodeOfTheTypeInEveryListThatHoldsOne) {
    FrameLoopNode root = Node({}, {Node("A", {Node(Leaf::Name), Node("B"), Node(Leaf::Name)}), Node(Leaf::Name),
                                   Node("C", {Node("D")})});
    CustomPlayerLoopSetup::WrapWithProfileStartEnd<Leaf>(root, std::string("label"));
    EXPECT_EQ(Types(root), (std::vector<std::string>{"A", "*", "Test.Leaf", "*", "C"}));
    EXPECT_EQ(Types(root.subSystemList[0]), (std::vector<std::string>{"*", "Test.Leaf", "*", "B", "Test.Leaf"}));
    EXPECT_EQ(Types(root.subSystemList[4]), (std::vector<std::string>{"D"}));
    EXPECT_EQ(CustomPlayerLoopSetup::sortingIndex, 0) << "a given label uses no number";
}

TEST_F(FrameTimingMarkersTest, ANodeOfTheTypeItselfAnswersTrueAndAMissingTypeOnlyUsesUpItsNumber) {
    FrameLoopNode leaf = Node(Leaf::Name);
    EXPECT_TRUE(CustomPlayerLoopSetup::InsertBefore<Leaf>(leaf, Node({})));
    EXPECT_TRUE(leaf.subSystemList.empty());

    FrameLoopNode root = Node({}, {Node("A"), Node("B")});
    CustomPlayerLoopSetup::WrapWithProfileStartEnd<Missing>(root);
    EXPECT_EQ(Types(root), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(CustomPlayerLoopSetup::sortingIndex, 1);
    EXPECT_EQ(CustomPlayerLoopSetup::AutomaticLabel(1, "X"), "01.X");
    EXPECT_EQ(CustomPlayerLoopSetup::AutomaticLabel(27, "X"), "27.X");
}

TEST_F(FrameTimingMarkersTest, InsertAtIndexMovesTheRestUp) {
    FrameLoopNode root = Node({}, {Node("A"), Node("B")});
    CustomPlayerLoopSetup::InsertAtIndex(root, Node("N"), 1);
    EXPECT_EQ(Types(root), (std::vector<std::string>{"A", "N", "B"}));
    CustomPlayerLoopSetup::InsertAtIndex(root, Node("E"), 3);
    EXPECT_EQ(Types(root), (std::vector<std::string>{"A", "N", "B", "E"}));
}

TEST_F(FrameTimingMarkersTest, InstalledMarkersLogEveryPhaseInsideTheFramePairAndTheGameStillRuns) {
    const int defaultNodes = engine::FrameLoop::CountNodes(engine::FrameLoop::GetDefaultFrameLoop());
    engine::GameObject* object = engine::GameObject::Create("probe");
    auto* recorder = object->AddComponent<engine::testing::Recorder>();
    recorder->recordUpdates = true;
    CustomPlayerLoopSetup::Install();
    const FrameLoopNode installed = engine::FrameLoop::GetCurrentFrameLoop();
    EXPECT_EQ(engine::FrameLoop::CountNodes(installed) - defaultNodes, 54);
    EXPECT_EQ(CustomPlayerLoopSetup::sortingIndex, 26);

    Step();  // the marked loop takes over at this frame
    TakeJournal();
    LogCapture log;
    Step();
    const std::vector<std::string> lines = log.Messages(engine::LogType::Log);
    ASSERT_EQ(lines.size(), 54u);
    EXPECT_EQ(lines.front(), "00.FrameTime");
    // The frame pair ends right after the profiler's end of frame, inside the post-late
    // phase, whose own end marker is the frame's last line.
    EXPECT_EQ(lines[lines.size() - 2], "00.FrameTime");
    EXPECT_EQ(lines.back(), "11.AfterLate");
    EXPECT_EQ(lines[1], "01.InputAndNetwork");
    EXPECT_EQ(lines[2], "01.InputAndNetwork");
    // The numbers follow the wrapping order, not the running order: the fixed step (04)
    // runs before the script update (03).
    const auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
    EXPECT_LT(at("04.FixedStep"), at("03.ScriptUpdate"));
    EXPECT_LT(at("05.BeforeLate"), at("07.BeforeLate.ClipAnimation"));
    EXPECT_NE(at("26.AfterLate.ShaderErrors"), static_cast<std::ptrdiff_t>(lines.size()));
    EXPECT_FALSE(TakeJournal().empty()) << "the components' updates still run";
}

TEST_F(FrameTimingMarkersTest, ASecondInstallationStartsFromTheDefaultTreeAndNumbersOn) {
    const int defaultNodes = engine::FrameLoop::CountNodes(engine::FrameLoop::GetDefaultFrameLoop());
    CustomPlayerLoopSetup::Install();
    Step();
    CustomPlayerLoopSetup::Install();
    EXPECT_EQ(engine::FrameLoop::CountNodes(engine::FrameLoop::GetCurrentFrameLoop()) - defaultNodes, 54);
    Step();
    LogCapture log;
    Step();
    const std::vector<std::string> lines = log.Messages(engine::LogType::Log);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "27.InputAndNetwork");
}

// The client's log filter drops information entries; the markers a developer switched on
// show all the same, while the client's own information entries stay dropped.
TEST_F(FrameTimingMarkersTest, TheMarkersShowPastTheClientsLogFilter) {
    LogCapture log;
    const std::shared_ptr<TolvanLogHandler> filter = TolvanLogHandler::Install();
    CustomPlayerLoopSetup::Install();
    Step();
    log.Clear();
    Step();
    engine::Debug::Log("a plain line");
    engine::Debug::Logger().SetLogHandler(filter->OriginalHandler());
    const std::vector<std::string> lines = log.Messages(engine::LogType::Log);
    ASSERT_EQ(lines.size(), 54u);
    EXPECT_EQ(lines.front(), "00.FrameTime");
    EXPECT_FALSE(log.AnyContains("a plain line"));
}

}  // namespace
}  // namespace tolvan::testing
