#pragma once

// A static logging facade with assertions.

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

namespace tolvan::engine {
class Object;
}

namespace tolvan {

class Trace {
public:
    using DelLogger = std::function<std::string()>;
    using DelAssert = std::function<bool()>;

    static void Log(std::string_view message, const engine::Object* context = nullptr);
    static void UILog(std::string_view message, const engine::Object* context = nullptr);
    // An unset callback logs nothing.
    static void Log(const DelLogger& logger, const engine::Object* context = nullptr);

    // Logs the error "Assertion failed" when the condition is false.
    static void Assert(bool condition);
    // Logs an exception carrying the message when the condition is false. (A template, so
    // that a callback never converts to bool and picks this overload.)
    // clang-format off
    template <typename B>
        requires std::same_as<B, bool>
    static void Assert(B condition, std::string_view message, const engine::Object* context = nullptr) {
        AssertWithMessage(condition, message, context);
    }
    // clang-format on
    // An unset callback counts as a failed assertion.
    static void Assert(const DelAssert& condition, std::string_view message, const engine::Object* context = nullptr);

    static std::string embedStackInfo(std::string_view message, int stackLevel);

private:
    static void AssertWithMessage(bool condition, std::string_view message, const engine::Object* context);
};

}  // namespace tolvan
