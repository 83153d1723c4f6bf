#include "platform/AttributionSdk.h"

namespace tolvan::platform {

namespace {
std::unique_ptr<AttributionSdk>& Slot() {
    static std::unique_ptr<AttributionSdk> sdk;
    return sdk;
}
}  // namespace

AttributionSdk& AttributionSdk::Current() {
    if (!Slot()) Slot() = std::make_unique<ScriptedAttributionSdk>();
    return *Slot();
}

void AttributionSdk::Use(std::unique_ptr<AttributionSdk> sdk) { Slot() = std::move(sdk); }

}  // namespace tolvan::platform
