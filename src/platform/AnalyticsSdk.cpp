/*
 * Holds the process-wide analytics backend and two implementations of it. The scripted one keeps
 * session, user and engagement requests in memory; the JSON lines one builds on it and also
 * appends each event to a file. Current creates the scripted backend on demand, so a different one
 * has to be installed through Use.
 */
#include "platform/AnalyticsSdk.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/app/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Uuid.h"

namespace tolvan::platform {

namespace {
std::unique_ptr<AnalyticsSdk>& Slot() {
    static std::unique_ptr<AnalyticsSdk> sdk;
    return sdk;
}
}  // namespace

AnalyticsSdk& AnalyticsSdk::Current() {
    if (!Slot()) Slot() = std::make_unique<ScriptedAnalyticsSdk>();
    return *Slot();
}

// Replacing the backend destroys the previous one, so a reference obtained from Current must not
// be kept across this call.
void AnalyticsSdk::Use(std::unique_ptr<AnalyticsSdk> sdk) { Slot() = std::move(sdk); }

std::string ScriptedAnalyticsSdk::NewSession() {
    ++Sessions;
    Session = FixedSessionId.empty() ? engine::Uuid::NewV4() : FixedSessionId;
    return Session;
}

void ScriptedAnalyticsSdk::Start(const AnalyticsSdkConfiguration& configuration, const std::string& userId) {
    ++Starts;
    Enabled = true;
    Configuration = configuration;
    User = userId;
    // A session opened before Start is kept.
    if (Session.empty()) NewSession();
}

void ScriptedAnalyticsSdk::RequestEngagement(const std::string& decisionPoint, EngagementComplete onComplete,
                                             EngagementError onError) {
    // Without a prepared answer the request is queued with both callbacks, and neither is called
    // here.
    if (!EngagementAnswer) {
        PendingEngagements.push_back({decisionPoint, std::move(onComplete), std::move(onError)});
        return;
    }
    if (onComplete) onComplete(decisionPoint, *EngagementAnswer);
}

nlohmann::json JsonLinesAnalyticsSdk::ToJson(const AnalyticsSdkEvent& event) {
    // Starts as an object, so an event without parameters is written with {} and not null.
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : event.params) {
        std::visit([&params, &key](const auto& v) { params[key] = v; }, value);
    }
    return {{"event", event.name}, {"params", std::move(params)}};
}

void JsonLinesAnalyticsSdk::RotateIfFull(std::size_t adding) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // With a limit of 1000, a 950-byte file and a 60-byte line make 1010, so the file is renamed
    // first. A missing file reports an error and needs no rotation.
    if (error || size + adding <= maxBytes) return;
    std::filesystem::path older = file;
    older += ".1";
    // The rename replaces an earlier ".1" file, so one older file is kept.
    std::filesystem::rename(file, older, error);
    if (error) engine::Debug::LogWarning("Analytics: could not rotate " + file.string() + ": " + error.message());
}

void JsonLinesAnalyticsSdk::RecordEvent(const AnalyticsSdkEvent& event) {
    ScriptedAnalyticsSdk::RecordEvent(event);
    nlohmann::json line = ToJson(event);
    line["userId"] = User;
    if (!file.parent_path().empty()) engine::Files::EnsurePrivateDirectory(file.parent_path());
    // Texts from players may hold anything; a line that is not valid UTF-8 is written replaced.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    // Checked before appending and with the newline counted, so a line is not split between two
    // files.
    RotateIfFull(text.size());
    if (!engine::Files::AppendPrivate(file, text)) {
        engine::Debug::LogWarning("Analytics: could not append to " + file.string());
    }
}

}  // namespace tolvan::platform
