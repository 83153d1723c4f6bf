/*
 * Hooks into the engine's log in two places, the default handler's stream and a log callback, for
 * as long as the object lives. The queries search what these two collected.
 */
#include "support/LogCapture.h"

namespace tolvan::testing {

LogCapture::LogCapture() {
    engine::DefaultLogHandler::Instance()->SetOutput(&output_);
    callbackId_ = engine::Debug::AddLogCallback(
        [this](const std::string& message, const std::string& stackTrace, engine::LogType type) {
            std::lock_guard lock(mutex_);
            entries_.push_back({message, stackTrace, type});
        });
}

LogCapture::~LogCapture() {
    // Both hooks point into this object, so they are removed before its members are destroyed.
    engine::Debug::RemoveLogCallback(callbackId_);
    engine::DefaultLogHandler::Instance()->SetOutput(nullptr);
}

std::vector<std::string> LogCapture::Messages(engine::LogType type) const {
    std::vector<std::string> messages;
    for (const auto& entry : entries_) {
        if (entry.type == type) messages.push_back(entry.message);
    }
    return messages;
}

bool LogCapture::Contains(engine::LogType type, std::string_view part) const {
    for (const auto& entry : entries_) {
        if (entry.type == type && entry.message.find(part) != std::string::npos) return true;
    }
    return false;
}

bool LogCapture::AnyContains(std::string_view part) const {
    // The written lines are searched too, so text that reached only the stream is still found.
    if (output_.str().find(part) != std::string::npos) return true;
    for (const auto& entry : entries_) {
        if (entry.message.find(part) != std::string::npos) return true;
    }
    return false;
}

// Empties both records but leaves the hooks in place, so capturing goes on.
void LogCapture::Clear() {
    entries_.clear();
    output_.str({});
}

}  // namespace tolvan::testing
