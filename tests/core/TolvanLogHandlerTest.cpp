/*
 * Checks a log filter that wraps the handler already in place and passes on only errors,
 * assertions and exceptions. Some tests install it over the fixture's capture and read what
 * arrives; others put a mock behind it to see the exact arguments. The order matters: the handler
 * to be wrapped must be set before Install, which picks up the current one. The remaining tests
 * cover the helpers that wrap log text in colour markup.
 */
#include "core/TolvanLogHandler.h"

#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/ConsoleColors.h"
#include "core/DebugStateBehaviour.h"
#include "core/LogHelper.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

using engine::Debug;
using engine::LogType;
using ::testing::_;
using ::testing::Ref;
using tolvan::testing::LogCapture;

class MockLogHandler : public engine::ILogHandler {
public:
    MOCK_METHOD(void, LogFormat, (LogType, const engine::Object*, std::string_view, fmt::format_args), (override));
    MOCK_METHOD(void, LogException, (const std::exception&, const engine::Object*), (override));
};

class TolvanLogHandlerTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the filter leaves the logger while the
    // capture still exists.
    void TearDown() override { Debug::Logger().SetLogHandler(nullptr); }
    // Built with the fixture, before the test body runs, so Install finds the capture's handler in
    // place and wraps it.
    LogCapture capture;
};

TEST_F(TolvanLogHandlerTest, OnlyErrorsAssertionsAndExceptionsReachOutputAndCallback) {
    TolvanLogHandler::Install();
    struct Case {
        int type;
        bool passes;
    };
    // Plain numbers are cast to the type so that values such as 5 and -1 can be tried too; both
    // must be dropped.
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{3, false}, Case{4, true}, Case{5, false},
                         Case{-1, false}}) {
        // Without this, lines from an earlier passing type would make a dropped one look as if it
        // had passed.
        capture.Clear();
        Debug::LogFormat(static_cast<LogType>(c.type), nullptr, "line {}", c.type);
        EXPECT_EQ(!capture.Output().empty(), c.passes) << "type " << c.type;
        EXPECT_EQ(capture.Entries().size(), c.passes ? 1u : 0u) << "type " << c.type;
    }
}

TEST_F(TolvanLogHandlerTest, WarningAfterInstallReachesNeitherOutputNorCallbackButErrorReachesBoth) {
    TolvanLogHandler::Install();
    Debug::LogWarning("a warning");
    Debug::Log("a plain line");
    EXPECT_EQ(capture.Output(), "");
    EXPECT_TRUE(capture.Entries().empty());

    Debug::LogError("an error");
    EXPECT_EQ(capture.Output(), "[Error] an error\n");
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].message, "an error");
    EXPECT_EQ(capture.Entries()[0].type, LogType::Error);
}

TEST_F(TolvanLogHandlerTest, CapturesTheHandlerInPlaceWhenCreated) {
    auto previous = std::make_shared<MockLogHandler>();
    Debug::Logger().SetLogHandler(previous);
    // Install returns the very object the logger now holds, so the test can ask it which handler
    // it wrapped.
    const auto filter = TolvanLogHandler::Install();
    EXPECT_EQ(filter->OriginalHandler(), previous);
    EXPECT_EQ(Debug::Logger().GetLogHandler(), filter);
}

TEST_F(TolvanLogHandlerTest, PassesAllFourArgumentsUnchanged) {
    auto previous = std::make_shared<MockLogHandler>();
    TolvanLogHandler filter(previous);
    // Used only as an address to compare; the test does not read an Object through it.
    const auto* context = reinterpret_cast<const engine::Object*>(&filter);
    const std::string_view format = "{} of {}";
    // Named variables, because make_format_args keeps references to its arguments and they must
    // live through the call.
    const int a = 3;
    const int b = 4;
    EXPECT_CALL(*previous, LogFormat(LogType::Assert, context, _, _))
        .WillOnce([&](LogType, const engine::Object*, std::string_view seen, fmt::format_args args) {
            // Comparing the data pointers proves that the same view came through, not an equal
            // copy. The arguments cannot be compared directly, so they are checked through the
            // text they produce.
            EXPECT_EQ(seen.data(), format.data());
            EXPECT_EQ(engine::FormatLogMessage(seen, args), "3 of 4");
        });
    filter.LogFormat(LogType::Assert, context, format, fmt::make_format_args(a, b));
}

TEST_F(TolvanLogHandlerTest, ExceptionAlwaysReachesThePreviousHandler) {
    auto previous = std::make_shared<MockLogHandler>();
    TolvanLogHandler filter(previous);
    const std::runtime_error error("lost connection");
    const auto* context = reinterpret_cast<const engine::Object*>(&error);
    // Ref matches by identity, so handing on a copy of the exception would fail.
    EXPECT_CALL(*previous, LogException(Ref(error), context)).Times(1);
    // The exception must not also arrive as a formatted line.
    EXPECT_CALL(*previous, LogFormat).Times(0);
    filter.LogException(error, context);
}

TEST_F(TolvanLogHandlerTest, ExceptionThroughTheFacadeReachesTheCallback) {
    TolvanLogHandler::Install();
    Debug::LogException(std::runtime_error("boom"));
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].type, LogType::Exception);
    EXPECT_EQ(capture.Entries()[0].message, "boom");
}

TEST(LogHelperTest, ColorizeWrapsTextInColourMarkup) {
    EXPECT_EQ(LogHelper::Colorize("hello", ConsoleColors::ForestGreen), "<color=#228B22>hello</color>");
    std::string sb = "pre:";
    LogHelper::Colorize(sb, "x", "red");
    // Empty text still gets both tags, and the string version appends to what is already in the
    // buffer.
    LogHelper::Colorize(sb, "", ConsoleColors::Aquamarine);
    EXPECT_EQ(sb, "pre:<color=red>x</color><color=#7FFFD4></color>");
}

TEST_F(TolvanLogHandlerTest, ColouredLinesAreLogLinesThatTheFilterDrops) {
    // The braces come out as typed, so the text is not treated as a format string. This part runs
    // before Install, which is why the plain log line is visible.
    ConsoleColors::Log("text {0}", ConsoleColors::Darkmagenta);
    EXPECT_EQ(capture.Output(), "[Log] <color=#8B008B>text {0}</color>\n");

    capture.Clear();
    TolvanLogHandler::Install();
    ConsoleColors::Log("hidden", ConsoleColors::Lila);
    EXPECT_EQ(capture.Output(), "");
}

TEST_F(TolvanLogHandlerTest, DebugStateBehaviourLogsEnterAndExitWithTheHash) {
    DebugStateBehaviour behaviour;
    // The hash is printed as a signed decimal, so a negative one keeps its minus sign.
    behaviour.OnStateEnter(-1543849621);
    behaviour.OnStateExit(42);
    EXPECT_EQ(capture.Output(),
              "[Log] <color=#7F146D>STATE ENTER -1543849621</color>\n"
              "[Log] <color=#7F146D>STATE EXIT 42</color>\n");
}

}  // namespace
}  // namespace tolvan
