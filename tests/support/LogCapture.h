#pragma once

// Records what reaches the engine's default log output while it lives: the lines written
// (output) and what the log callbacks receive (entries). The default output goes to an
// internal stream instead of stderr meanwhile. Lines may come from any thread; read the
// results once the logging threads are done.

#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Log.h"

namespace tolvan::testing {

class LogCapture {
public:
    struct Entry {
        std::string message;
        std::string stackTrace;
        engine::LogType type;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return entries_; }
    std::string Output() const { return output_.str(); }

    // Entries of one type.
    std::vector<std::string> Messages(engine::LogType type) const;
    // Whether some entry of that type contains `part`.
    bool Contains(engine::LogType type, std::string_view part) const;
    // Whether any entry or output line contains `part`.
    bool AnyContains(std::string_view part) const;
    void Clear();

private:
    std::ostringstream output_;
    std::mutex mutex_;
    std::vector<Entry> entries_;
    int callbackId_ = 0;
};

}  // namespace tolvan::testing
