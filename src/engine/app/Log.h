#pragma once

// The engine's logger: five log types, a replaceable handler chain in front of the
// default output, and the log-message callbacks that see what reaches that output.
//
// A line travels Debug::… → Logger (current handler) → … → DefaultLogHandler, which
// writes it to stderr and then hands it to every registered log callback. A handler
// put in front (the game's own filter) therefore decides what reaches both.

#include <exception>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace tolvan::engine {

class Object;

// The values are fixed: analytics and stored data name log types by number.
enum class LogType : int {
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
};

// "Error", "Assert", "Warning", "Log", "Exception"; "LogType(7)" for other values.
std::string LogTypeName(LogType type);

// A sink for log lines. `format` is an fmt format string and `args` its arguments;
// both are only valid during the call, so a handler that passes a line on does so
// before returning (fmt::vformat(format, args) yields the text).
class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    virtual void LogFormat(LogType logType, const Object* context, std::string_view format, fmt::format_args args) = 0;
    virtual void LogException(const std::exception& exception, const Object* context) = 0;
};

// Formats a line, never throwing: a format string that does not match its arguments
// yields the format string itself followed by a note, so a bad log call cannot take
// the client down.
std::string FormatLogMessage(std::string_view format, fmt::format_args args);

// Holds the current handler. Swapping it is safe while another thread logs.
class Logger {
public:
    std::shared_ptr<ILogHandler> GetLogHandler() const;
    // nullptr restores the default handler.
    void SetLogHandler(std::shared_ptr<ILogHandler> handler);

    void LogFormat(LogType logType, const Object* context, std::string_view format, fmt::format_args args);
    void LogException(const std::exception& exception, const Object* context);

private:
    mutable std::mutex mutex_;
    std::shared_ptr<ILogHandler> handler_;
};

// Receives (logString, stackTrace, type) for every line that reaches the default output.
// Called on the thread that logged; headless, the stack trace is empty.
using LogCallback = std::function<void(const std::string& logString, const std::string& stackTrace, LogType type)>;

// The static facade the game logs through. Format strings are checked at compile time;
// a format known only at run time goes in as fmt::runtime(text), and a mismatch then shows
// in the line instead of throwing (FormatLogMessage).
class Debug {
public:
    static ::tolvan::engine::Logger& Logger();

    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogAssertion(std::string_view message, const Object* context = nullptr);
    static void LogException(const std::exception& exception, const Object* context = nullptr);

    template <typename... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        Logger().LogFormat(LogType::Log, nullptr, View(format), fmt::make_format_args(args...));
    }
    template <typename... Args>
    static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
        Logger().LogFormat(LogType::Warning, nullptr, View(format), fmt::make_format_args(args...));
    }
    template <typename... Args>
    static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
        Logger().LogFormat(LogType::Error, nullptr, View(format), fmt::make_format_args(args...));
    }
    template <typename... Args>
    static void LogAssertionFormat(fmt::format_string<Args...> format, Args&&... args) {
        Logger().LogFormat(LogType::Assert, nullptr, View(format), fmt::make_format_args(args...));
    }
    // Any type, with a context object.
    template <typename... Args>
    static void LogFormat(LogType logType, const Object* context, fmt::format_string<Args...> format, Args&&... args) {
        Logger().LogFormat(logType, context, View(format), fmt::make_format_args(args...));
    }

    // Log callbacks ("log message received"). Ids are never reused.
    static int AddLogCallback(LogCallback callback);
    static void RemoveLogCallback(int id);
    static void RemoveAllLogCallbacks();

private:
    static std::string_view View(fmt::string_view text) { return {text.data(), text.size()}; }
};

// The engine's own output: "[Type] message" lines on stderr (or a stream set for tests),
// then the log callbacks. A callback that logs again writes to the output, but its line is
// not handed to the callbacks a second time.
class DefaultLogHandler final : public ILogHandler {
public:
    static std::shared_ptr<DefaultLogHandler> Instance();

    void LogFormat(LogType logType, const Object* context, std::string_view format, fmt::format_args args) override;
    void LogException(const std::exception& exception, const Object* context) override;

    // Where lines go; nullptr means stderr. Tests point it at a string stream.
    void SetOutput(std::ostream* output);

private:
    void Emit(LogType logType, const std::string& message);

    std::mutex outputMutex_;
    std::ostream* output_ = nullptr;
};

}  // namespace tolvan::engine
