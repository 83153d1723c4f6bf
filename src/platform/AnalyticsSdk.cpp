#include "platform/AnalyticsSdk.h"

#include <utility>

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

void AnalyticsSdk::Use(std::unique_ptr<AnalyticsSdk> sdk) { Slot() = std::move(sdk); }

std::string ScriptedAnalyticsSdk::NewSession() {
    ++Sessions;
    return FixedSessionId.empty() ? engine::Uuid::NewV4() : FixedSessionId;
}

}  // namespace tolvan::platform
