/*
 * Puts a recording handler into the engine's logger on construction and hands the logger a null
 * handler on destruction, so a test can read back what was logged in between. Entries are kept in
 * the order logged, each as a type and a finished string. The handler that was set before is not
 * remembered, so captures should not overlap.
 */
#pragma once

// Collects the lines logged while it lives, in place of the default output.

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/Log.h"

namespace tolvan::utiltest {

struct LoggedLine {
    engine::LogType type;
    std::string message;
};

class UtilLogCapture {
public:
    UtilLogCapture() : handler_(std::make_shared<Handler>()) {
        engine::Debug::Logger().SetLogHandler(handler_);
    }
    ~UtilLogCapture() { engine::Debug::Logger().SetLogHandler(nullptr); }
    // A copy would share handler_, and its destructor would reset the logger while the first
    // object still lives.
    UtilLogCapture(const UtilLogCapture&) = delete;
    UtilLogCapture& operator=(const UtilLogCapture&) = delete;

    // Refers to the live list: further logging can reallocate it and Clear empties it, so
    // iterators must not be kept across either.
    const std::vector<LoggedLine>& Lines() const { return handler_->lines; }
    std::vector<std::string> Messages(engine::LogType type) const {
        std::vector<std::string> result;
        for (const LoggedLine& line : handler_->lines) {
            if (line.type == type) {
                result.push_back(line.message);
            }
        }
        return result;
    }
    void Clear() { handler_->lines.clear(); }

private:
    struct Handler final : engine::ILogHandler {
        void LogFormat(engine::LogType type, const engine::Object*, std::string_view format,
                       fmt::format_args args) override {
            // Formatted at once, because format_args only refers to the caller's arguments and
            // must not be stored.
            lines.push_back({type, engine::FormatLogMessage(format, args)});
        }
        void LogException(const std::exception& exception, const engine::Object*) override {
            lines.push_back({engine::LogType::Exception, exception.what()});
        }
        std::vector<LoggedLine> lines;
    };
    std::shared_ptr<Handler> handler_;
};

}  // namespace tolvan::utiltest
