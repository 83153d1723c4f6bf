/*
 * Routes engine log lines from the static facade through a replaceable handler to an output stream
 * and then to registered callbacks. The facade wraps plain text as a format argument, the logger
 * picks the current handler, and the default handler turns the arguments into text in one place,
 * Emit, which also takes exceptions. Three separate mutexes guard the handler pointer, the output
 * stream and the callback registry. None is held while a handler or callback runs, so either may
 * call back into logging.
 */
#include "engine/app/Log.h"

#include <iostream>
#include <map>
#include <vector>

namespace tolvan::engine {

namespace {

// The mutex guards both the map and nextId. Ordering by id makes callbacks run in the order they
// were added, and the shared pointers let a delivery keep using a callback that has since been
// erased.
struct CallbackRegistry {
    std::mutex mutex;
    std::map<int, std::shared_ptr<const LogCallback>> callbacks;
    int nextId = 1;
};

// Built on first use, so code that registers or logs during static initialisation finds it ready.
CallbackRegistry& Callbacks() {
    static CallbackRegistry registry;
    return registry;
}

// Set while this thread delivers a line to the callbacks, so a callback that logs
// cannot feed itself.
thread_local bool deliveringCallbacks = false;

// A null what() becomes an empty message, because constructing a std::string from a null pointer
// is undefined.
std::string MessageOf(const std::exception& exception) {
    const char* what = exception.what();
    return what != nullptr ? std::string(what) : std::string();
}

}  // namespace

std::string LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    // Reached only by a number cast to LogType that matches no enumerator, since every named case
    // returns above.
    return "LogType(" + std::to_string(static_cast<int>(type)) + ")";
}

std::string FormatLogMessage(std::string_view format, fmt::format_args args) {
    try {
        return fmt::vformat(fmt::string_view(format.data(), format.size()), args);
    } catch (const std::exception& error) {
        // For example, "{} of {}" with one argument returns "{} of {} [log format error: ...]"
        // with the library's reason inside the brackets.
        std::string text(format);
        text += " [log format error: ";
        text += error.what();
        text += "]";
        return text;
    }
}

// ---------------------------------------------------------------------------------------
// Logger

std::shared_ptr<ILogHandler> Logger::GetLogHandler() const {
    std::lock_guard lock(mutex_);
    if (handler_ == nullptr) return DefaultLogHandler::Instance();
    return handler_;
}

void Logger::SetLogHandler(std::shared_ptr<ILogHandler> handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

void Logger::LogFormat(LogType logType, const Object* context, std::string_view format, fmt::format_args args) {
    // Holding a copy keeps the handler alive even if another thread replaces it meanwhile.
    const std::shared_ptr<ILogHandler> handler = GetLogHandler();
    // Runs after GetLogHandler has released mutex_, so a handler may itself fetch or replace the
    // handler without deadlock.
    handler->LogFormat(logType, context, format, args);
}

void Logger::LogException(const std::exception& exception, const Object* context) {
    const std::shared_ptr<ILogHandler> handler = GetLogHandler();
    handler->LogException(exception, context);
}

// ---------------------------------------------------------------------------------------
// Debug

Logger& Debug::Logger() {
    static ::tolvan::engine::Logger logger;
    return logger;
}

void Debug::Log(std::string_view message, const Object* context) {
    // The message is an argument to "{}", not the format itself, so braces in it print as they
    // are: "load {x}" stays "load {x}".
    Logger().LogFormat(LogType::Log, context, "{}", fmt::make_format_args(message));
}

void Debug::LogWarning(std::string_view message, const Object* context) {
    Logger().LogFormat(LogType::Warning, context, "{}", fmt::make_format_args(message));
}

void Debug::LogError(std::string_view message, const Object* context) {
    Logger().LogFormat(LogType::Error, context, "{}", fmt::make_format_args(message));
}

void Debug::LogAssertion(std::string_view message, const Object* context) {
    Logger().LogFormat(LogType::Assert, context, "{}", fmt::make_format_args(message));
}

void Debug::LogException(const std::exception& exception, const Object* context) {
    Logger().LogException(exception, context);
}

int Debug::AddLogCallback(LogCallback callback) {
    auto& registry = Callbacks();
    std::lock_guard lock(registry.mutex);
    // Taken under the lock, so two threads cannot get the same id; the first id is 1.
    const int id = registry.nextId++;
    registry.callbacks.emplace(id, std::make_shared<const LogCallback>(std::move(callback)));
    return id;
}

void Debug::RemoveLogCallback(int id) {
    auto& registry = Callbacks();
    std::lock_guard lock(registry.mutex);
    // An unknown id changes nothing. A delivery that has already copied its targets may still call
    // the removed callback once more.
    registry.callbacks.erase(id);
}

void Debug::RemoveAllLogCallbacks() {
    auto& registry = Callbacks();
    std::lock_guard lock(registry.mutex);
    registry.callbacks.clear();
}

// ---------------------------------------------------------------------------------------
// DefaultLogHandler

std::shared_ptr<DefaultLogHandler> DefaultLogHandler::Instance() {
    static const std::shared_ptr<DefaultLogHandler> instance = std::make_shared<DefaultLogHandler>();
    return instance;
}

void DefaultLogHandler::LogFormat(LogType logType, const Object* /*context*/, std::string_view format,
                                  fmt::format_args args) {
    Emit(logType, FormatLogMessage(format, args));
}

void DefaultLogHandler::LogException(const std::exception& exception, const Object* /*context*/) {
    Emit(LogType::Exception, MessageOf(exception));
}

// The stream is borrowed, so it must outlive its use here. Taking the lock means a line being
// written finishes on the old stream first.
void DefaultLogHandler::SetOutput(std::ostream* output) {
    std::lock_guard lock(outputMutex_);
    output_ = output;
}

void DefaultLogHandler::Emit(LogType logType, const std::string& message) {
    {
        // This scope must close before the callbacks run: one that logs re-enters Emit on the same
        // thread, and locking a std::mutex twice there is undefined.
        std::lock_guard lock(outputMutex_);
        std::ostream& out = output_ != nullptr ? *output_ : std::cerr;
        out << '[' << LogTypeName(logType) << "] " << message << '\n';
        out.flush();
    }

    if (deliveringCallbacks) return;

    // Callbacks are copied under the registry lock and called outside it, so they may add or
    // remove callbacks; such changes take effect from the next line logged.
    std::vector<std::shared_ptr<const LogCallback>> targets;
    {
        auto& registry = Callbacks();
        std::lock_guard lock(registry.mutex);
        targets.reserve(registry.callbacks.size());
        for (const auto& [id, callback] : registry.callbacks) targets.push_back(callback);
    }
    if (targets.empty()) return;

    // Headless there is no stack to show.
    static const std::string stackTrace;
    // Both catch clauses below keep exceptions inside the loop, so one failing callback neither
    // stops the later ones nor leaves this flag set for the thread.
    deliveringCallbacks = true;
    for (const auto& callback : targets) {
        try {
            (*callback)(message, stackTrace, logType);
        } catch (const std::exception& error) {
            // Logging the failure through the logger would come straight back here.
            std::lock_guard lock(outputMutex_);
            // Looked up again because the lock was released in between and SetOutput may have
            // switched streams.
            std::ostream& out = output_ != nullptr ? *output_ : std::cerr;
            out << "[Error] log callback failed: " << error.what() << '\n';
        } catch (...) {
            std::lock_guard lock(outputMutex_);
            std::ostream& out = output_ != nullptr ? *output_ : std::cerr;
            out << "[Error] log callback failed\n";
        }
    }
    deliveringCallbacks = false;
}

}  // namespace tolvan::engine
