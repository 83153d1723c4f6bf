#pragma once

// Bad input is logged as an error by design; thousands of such lines a second would
// bury libFuzzer's own output, so the fuzz targets drop them.

#include <memory>

#include "engine/app/Log.h"

namespace tolvan::fuzz {

class QuietLog final : public engine::ILogHandler {
public:
    static void Install() { engine::Debug::Logger().SetLogHandler(std::make_shared<QuietLog>()); }

    void LogFormat(engine::LogType, const engine::Object*, std::string_view format, fmt::format_args args) override {
        // Formatting still runs: a log call that breaks on odd input is a finding too.
        (void)engine::FormatLogMessage(format, args);
    }
    void LogException(const std::exception&, const engine::Object*) override {}
};

}  // namespace tolvan::fuzz
