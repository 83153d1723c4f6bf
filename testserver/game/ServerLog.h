#pragma once

// What the game server says about its work: one line per answer, refusal or scripted act.
// The executable prints the lines (scripts/play shows them as "[testserver]" lines); tests
// read the recent ones back. Thread-safe.

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace tolvan::testserver {

class ServerLog {
public:
    using Sink = std::function<void(const std::string& line)>;

    void SetSink(Sink sink);
    void Line(const std::string& line);
    // Logs `line` the first time `key` is seen and returns true; later calls are silent.
    bool Once(const std::string& key, const std::string& line);

    // The most recent lines (at most kKept), oldest first.
    std::vector<std::string> Lines() const;
    std::size_t Count(const std::string& part) const;
    static constexpr std::size_t kKept = 2000;

private:
    mutable std::mutex mutex;
    Sink sink;
    std::deque<std::string> lines;
    std::set<std::string> onceKeys;
};

}  // namespace tolvan::testserver
