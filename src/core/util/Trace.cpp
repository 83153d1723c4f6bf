/*
 * Forwards messages and failed assertions to the engine's debug log. A failed assertion is only
 * logged, so the caller carries on after it.
 */
#include "core/util/Trace.h"

#include <stdexcept>

#include "engine/app/Log.h"

namespace tolvan {

void Trace::Log(std::string_view message, const engine::Object* context) { engine::Debug::Log(message, context); }

void Trace::UILog(std::string_view message, const engine::Object* context) { engine::Debug::Log(message, context); }

void Trace::Log(const DelLogger& logger, const engine::Object* context) {
    if (logger) {
        // The logger runs only here, and its temporary string lives until the inner Log returns,
        // which keeps the view valid.
        Log(logger(), context);
    }
}

void Trace::Assert(bool condition) {
    if (!condition) {
        engine::Debug::LogError("Assertion failed");
    }
}

void Trace::AssertWithMessage(bool condition, std::string_view message, const engine::Object* context) {
    if (!condition) {
        // The exception is built to be logged and is not thrown.
        engine::Debug::LogException(std::runtime_error(std::string(message)), context);
    }
}

void Trace::Assert(const DelAssert& condition, std::string_view message, const engine::Object* context) {
    AssertWithMessage(condition && condition(), message, context);
}

// The stack level is ignored and the message comes back unchanged.
std::string Trace::embedStackInfo(std::string_view message, int /*stackLevel*/) { return std::string(message); }

}  // namespace tolvan
