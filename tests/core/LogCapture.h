/*
 * Swaps a collecting handler into the engine's global logger for the lifetime of one object and
 * puts the earlier handler back on destruction. The logger and the capture share the sink, so the
 * queries read what the code under test has logged so far. Since the logger is global, nested
 * captures must end in reverse order of creation.
 */
#pragma once

// Records what the game logs while it is alive, in place of the default output.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace tolvan::testing {

class LogCapture {
public:
    struct Line {
        engine::LogType type;
        std::string message;
    };

    LogCapture() : sink_(std::make_shared<Sink>()) {
        // Read before the sink goes in; the other way round the destructor would reinstall the
        // sink itself.
        previous_ = engine::Debug::Logger().GetLogHandler();
        engine::Debug::Logger().SetLogHandler(sink_);
    }
    ~LogCapture() { engine::Debug::Logger().SetLogHandler(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return sink_->lines; }
    void Clear() { sink_->lines.clear(); }

    std::vector<std::string> Messages(engine::LogType type) const {
        std::vector<std::string> out;
        for (const auto& line : sink_->lines) {
            if (line.type == type) {
                out.push_back(line.message);
            }
        }
        return out;
    }
    std::vector<std::string> Errors() const { return Messages(engine::LogType::Error); }

    std::size_t Count(engine::LogType type, const std::string& message) const {
        return static_cast<std::size_t>(std::count_if(sink_->lines.begin(), sink_->lines.end(), [&](const Line& l) {
            return l.type == type && l.message == message;
        }));
    }

private:
    struct Sink final : engine::ILogHandler {
        void LogFormat(engine::LogType logType, const engine::Object*, std::string_view format,
                       fmt::format_args args) override {
            // Formatted at once, because format_args only refers to the caller's arguments and
            // must not outlive the call.
            lines.push_back({logType, engine::FormatLogMessage(format, args)});
        }
        void LogException(const std::exception& exception, const engine::Object*) override {
            // Stored under its own type, so Errors() does not return exceptions.
            lines.push_back({engine::LogType::Exception, exception.what()});
        }
        std::vector<Line> lines;
    };

    std::shared_ptr<Sink> sink_;
    std::shared_ptr<engine::ILogHandler> previous_;
};

}  // namespace tolvan::testing
