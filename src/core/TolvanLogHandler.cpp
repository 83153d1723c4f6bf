/*
 * Filters log lines by type in LogFormat and hands the rest, along with every exception, to the
 * handler taken at construction. Install swaps such a filter into the engine's logger.
 * LogPastFilter then looks the filter up there and writes straight to the handler behind it.
 */
#include "core/TolvanLogHandler.h"

#include <string>

namespace tolvan {

TolvanLogHandler::TolvanLogHandler() : originalHandler(engine::Debug::Logger().GetLogHandler()) {}

TolvanLogHandler::TolvanLogHandler(std::shared_ptr<engine::ILogHandler> original)
    : originalHandler(original != nullptr ? std::move(original) : engine::Debug::Logger().GetLogHandler()) {}

bool TolvanLogHandler::Passes(engine::LogType logType) {
    return logType == engine::LogType::Error || logType == engine::LogType::Assert ||
           logType == engine::LogType::Exception;
}

void TolvanLogHandler::LogFormat(engine::LogType logType, const engine::Object* context, std::string_view format,
                                 fmt::format_args args) {
    if (!Passes(logType)) return;
    originalHandler->LogFormat(logType, context, format, args);
}

void TolvanLogHandler::LogException(const std::exception& exception, const engine::Object* context) {
    originalHandler->LogException(exception, context);
}

void TolvanLogHandler::LogPastFilter(engine::LogType logType, std::string_view message) {
    const std::shared_ptr<engine::ILogHandler> current = engine::Debug::Logger().GetLogHandler();
    // The cast gives null when the installed handler is of another type; current keeps the handler
    // alive during the call.
    const auto* filter = dynamic_cast<const TolvanLogHandler*>(current.get());
    // The message is passed as an argument, never as the format: a label may hold braces.
    const std::string text(message);
    if (filter != nullptr) {
        filter->originalHandler->LogFormat(logType, nullptr, "{}", fmt::make_format_args(text));
    } else {
        engine::Debug::Logger().LogFormat(logType, nullptr, "{}", fmt::make_format_args(text));
    }
}

std::shared_ptr<TolvanLogHandler> TolvanLogHandler::Install() {
    // Built before SetLogHandler, so the constructor captures the previous handler. In the other
    // order the filter would forward to itself without end.
    auto handler = std::make_shared<TolvanLogHandler>();
    engine::Debug::Logger().SetLogHandler(handler);
    return handler;
}

}  // namespace tolvan
