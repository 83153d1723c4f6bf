#pragma once

// The client's log filter. Put in front of the engine's output at start-up, it passes
// errors, assertions and exceptions to the handler that was in place before and drops
// warnings and plain log lines, which the client writes in great number. What it passes
// also reaches the engine's log callbacks (and from there analytics).

#include <memory>

#include "engine/app/Log.h"

namespace tolvan {

class TolvanLogHandler : public engine::ILogHandler {
public:
    // Captures the logger's current handler as the target.
    TolvanLogHandler();
    explicit TolvanLogHandler(std::shared_ptr<engine::ILogHandler> original);

    void LogFormat(engine::LogType logType, const engine::Object* context, std::string_view format,
                   fmt::format_args args) override;
    void LogException(const std::exception& exception, const engine::Object* context) override;

    const std::shared_ptr<engine::ILogHandler>& OriginalHandler() const { return originalHandler; }

    // Whether a line of this type passes: Error, Assert and Exception do.
    static bool Passes(engine::LogType logType);

    // Creates the filter around the current handler and installs it.
    static std::shared_ptr<TolvanLogHandler> Install();

    // A line that a developer's switch asked for, of a type the filter drops: it goes to the
    // handler behind the installed filter, so it shows (and reaches the log callbacks) all
    // the same; without a filter installed, to the logger.
    static void LogPastFilter(engine::LogType logType, std::string_view message);

private:
    std::shared_ptr<engine::ILogHandler> originalHandler;
};

}  // namespace tolvan
