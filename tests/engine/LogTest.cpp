/*
 * Checks the path of a log message from the static Debug calls through the current handler to the
 * text output and the registered callbacks. LogCapture reads both ends: Output holds the written
 * lines, Entries what its own callback received. The handler and the callbacks are shared by the
 * whole process, so the fixture resets them after each test. The later tests strain that path with
 * a replaced handler, callbacks that log or throw, and several threads.
 */
#include "engine/app/Log.h"

#include <atomic>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace tolvan::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using tolvan::testing::LogCapture;

class LogTest : public ::testing::Test {
protected:
    // Runs before the capture member is destroyed. Callbacks added by the tests refer to locals of
    // the test body, so none may stay registered once it has ended.
    void TearDown() override {
        Debug::Logger().SetLogHandler(nullptr);
        Debug::RemoveAllLogCallbacks();
    }
    LogCapture capture;
};

// Pins the numeric values, so reordering the enumerators fails here even though code using the
// names would still compile.
TEST_F(LogTest, LogTypesKeepTheirNumbers) {
    EXPECT_EQ(static_cast<int>(LogType::Error), 0);
    EXPECT_EQ(static_cast<int>(LogType::Assert), 1);
    EXPECT_EQ(static_cast<int>(LogType::Warning), 2);
    EXPECT_EQ(static_cast<int>(LogType::Log), 3);
    EXPECT_EQ(static_cast<int>(LogType::Exception), 4);
}

TEST_F(LogTest, EachFacadeCallReachesOutputAndCallbacksWithItsType) {
    struct Case {
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*call)();
        LogType type;
        const char* line;
    };
    const Case cases[] = {
        {[] { Debug::Log("plain"); }, LogType::Log, "[Log] plain\n"},
        {[] { Debug::LogWarning("careful"); }, LogType::Warning, "[Warning] careful\n"},
        {[] { Debug::LogError("broken"); }, LogType::Error, "[Error] broken\n"},
        {[] { Debug::LogAssertion("false"); }, LogType::Assert, "[Assert] false\n"},
        {[] { Debug::LogException(std::runtime_error("thrown")); }, LogType::Exception, "[Exception] thrown\n"},
        {[] { Debug::LogFormat("{} + {}", 1, 2); }, LogType::Log, "[Log] 1 + 2\n"},
        {[] { Debug::LogWarningFormat("{:.2f}", 0.5); }, LogType::Warning, "[Warning] 0.50\n"},
        {[] { Debug::LogErrorFormat("id {}", -7); }, LogType::Error, "[Error] id -7\n"},
        {[] { Debug::LogAssertionFormat("{1}{0}", "b", "a"); }, LogType::Assert, "[Assert] ab\n"},
        {[] { Debug::LogFormat(LogType::Error, nullptr, "<{}>", "x"); }, LogType::Error, "[Error] <x>\n"},
    };
    for (const Case& c : cases) {
        // Leaves each case with its own output and a single entry, which the index 0 below relies
        // on.
        capture.Clear();
        c.call();
        EXPECT_EQ(capture.Output(), c.line);
        ASSERT_EQ(capture.Entries().size(), 1u) << c.line;
        EXPECT_EQ(capture.Entries()[0].type, c.type) << c.line;
        EXPECT_EQ(capture.Entries()[0].stackTrace, "") << c.line;
    }
}

// The text goes through as an argument would: read as a format, the braces would ask for values
// that were never passed.
TEST_F(LogTest, MessageTextIsNotReadAsAFormat) {
    Debug::LogError("braces {} and {0} stay");
    EXPECT_EQ(capture.Output(), "[Error] braces {} and {0} stay\n");
}

// Two placeholders meet one argument, which fmt reports by throwing while it formats. The line
// must still come out, with the raw format followed by the error, and reach the callbacks once.
TEST_F(LogTest, MismatchedRuntimeFormatIsLoggedInsteadOfThrown) {
    const int one = 1;
    EXPECT_NO_THROW(Debug::Logger().LogFormat(LogType::Error, nullptr, "{} and {}", fmt::make_format_args(one)));
    EXPECT_THAT(capture.Output(), HasSubstr("{} and {} [log format error"));
    EXPECT_EQ(capture.Entries().size(), 1u);
}

TEST_F(LogTest, UnknownTypeValueIsNamedByNumber) {
    EXPECT_EQ(LogTypeName(static_cast<LogType>(7)), "LogType(7)");
    Debug::Logger().LogFormat(static_cast<LogType>(7), nullptr, "odd", {});
    EXPECT_EQ(capture.Output(), "[LogType(7)] odd\n");
}

// Stores what it is given and passes nothing on. Exceptions add a line but no context, so the two
// lists need not have equal lengths.
class RecordingHandler : public ILogHandler {
public:
    void LogFormat(LogType type, const Object* context, std::string_view format, fmt::format_args args) override {
        lines.push_back(LogTypeName(type) + ":" + FormatLogMessage(format, args));
        contexts.push_back(context);
    }
    void LogException(const std::exception& exception, const Object*) override {
        lines.push_back(std::string("exception:") + exception.what());
    }
    std::vector<std::string> lines;
    std::vector<const Object*> contexts;
};

TEST_F(LogTest, ReplacedHandlerTakesEverythingAndNullRestoresTheDefault) {
    auto handler = std::make_shared<RecordingHandler>();
    Debug::Logger().SetLogHandler(handler);
    // Serves as a recognisable address only; the handler stores and compares it but never reads
    // through it.
    const auto* context = reinterpret_cast<const Object*>(&handler);
    Debug::LogWarning("w", context);
    Debug::LogException(std::logic_error("e"));
    EXPECT_THAT(handler->lines, ElementsAre("Warning:w", "exception:e"));
    EXPECT_EQ(handler->contexts.at(0), context);
    // The callbacks stay silent too, so feeding them is the default handler's work and a
    // replacement takes that over as well.
    EXPECT_EQ(capture.Output(), "");
    EXPECT_TRUE(capture.Entries().empty());

    Debug::Logger().SetLogHandler(nullptr);
    EXPECT_EQ(Debug::Logger().GetLogHandler(), DefaultLogHandler::Instance());
    Debug::Log("back");
    EXPECT_EQ(capture.Output(), "[Log] back\n");
}

TEST_F(LogTest, RemovedCallbackHearsNothingMore) {
    int calls = 0;
    const int id = Debug::AddLogCallback([&](const std::string&, const std::string&, LogType) { ++calls; });
    Debug::Log("one");
    Debug::RemoveLogCallback(id);
    Debug::Log("two");
    EXPECT_EQ(calls, 1);
}

// A line logged from inside a callback is written out but given to no callback, the capture's
// included. Otherwise this one would call itself without end.
TEST_F(LogTest, CallbackThatLogsIsNotFedItsOwnLine) {
    int calls = 0;
    Debug::AddLogCallback([&](const std::string& message, const std::string&, LogType) {
        ++calls;
        Debug::LogError("callback saw " + message);
    });
    Debug::Log("first");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(capture.Output(), "[Log] first\n[Error] callback saw first\n");
    ASSERT_EQ(capture.Entries().size(), 1u);  // the capture's callback saw only the outer line
    EXPECT_EQ(capture.Entries()[0].message, "first");
}

// The counting callback is registered after the throwing one, so it is reached only if the failure
// does not end the round. The failure itself goes to the output.
TEST_F(LogTest, ThrowingCallbackDoesNotStopTheOthers) {
    Debug::AddLogCallback([](const std::string&, const std::string&, LogType) { throw std::runtime_error("bad"); });
    int later = 0;
    Debug::AddLogCallback([&](const std::string&, const std::string&, LogType) { ++later; });
    EXPECT_NO_THROW(Debug::Log("x"));
    EXPECT_EQ(later, 1);
    EXPECT_THAT(capture.Output(), HasSubstr("log callback failed: bad"));
}

TEST_F(LogTest, LinesFromSeveralThreadsStayWhole) {
    constexpr int Threads = 4;
    constexpr int Lines = 200;
    // Atomic because the callback runs on the threads that log.
    std::atomic<int> heard{0};
    Debug::AddLogCallback([&](const std::string&, const std::string&, LogType) { ++heard; });
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t) {
        workers.emplace_back([t] {
            for (int i = 0; i < Lines; ++i) Debug::LogWarningFormat("thread {} line {}", t, i);
        });
    }
    // Swapping the handler while others log must be safe too.
    for (int i = 0; i < 50; ++i) Debug::Logger().SetLogHandler(nullptr);
    // The output and the counter are read only after the workers have finished.
    for (auto& worker : workers) worker.join();

    EXPECT_EQ(heard.load(), Threads * Lines);
    std::istringstream lines(capture.Output());
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        // Two lines mixed into one would break this pattern or the total of 4 * 200 = 800.
        ASSERT_THAT(line, ::testing::MatchesRegex("\\[Warning\\] thread [0-3] line [0-9]+"));
    }
    EXPECT_EQ(count, Threads * Lines);
}

}  // namespace
}  // namespace tolvan::engine
