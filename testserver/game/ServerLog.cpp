/*
 * Keeps recent lines and used keys under one mutex and passes each line on to the sink.
 */
#include "testserver/game/ServerLog.h"

namespace tolvan::testserver {

void ServerLog::SetSink(Sink sink_) {
    std::lock_guard lock(mutex);
    sink = std::move(sink_);
}

void ServerLog::Line(const std::string& line) {
    Sink out;
    {
        std::lock_guard lock(mutex);
        lines.push_back(line);
        if (lines.size() > kKept) lines.pop_front();
        out = sink;
    }
    // Runs on a copy with the lock released, so a sink may call back into the log without
    // deadlocking.
    if (out) out(line);
}

bool ServerLog::Once(const std::string& key, const std::string& line) {
    {
        std::lock_guard lock(mutex);
        // The key is claimed under the lock, so of two racing callers one logs. The lock must end
        // before Line takes it again.
        if (!onceKeys.insert(key).second) return false;
    }
    Line(line);
    return true;
}

std::vector<std::string> ServerLog::Lines() const {
    std::lock_guard lock(mutex);
    return {lines.begin(), lines.end()};
}

std::size_t ServerLog::Count(const std::string& part) const {
    std::lock_guard lock(mutex);
    std::size_t n = 0;
    for (const std::string& line : lines) n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace tolvan::testserver
