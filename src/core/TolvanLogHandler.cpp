#include "core/TolvanLogHandler.h"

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

std::shared_ptr<TolvanLogHandler> TolvanLogHandler::Install() {
    auto handler = std::make_shared<TolvanLogHandler>();
    engine::Debug::Logger().SetLogHandler(handler);
    return handler;
}

}  // namespace tolvan
