#pragma once

// Real elapsed time for measuring how long work took (setup, bakes), apart from the game's
// clocks, which tests drive by hand.

#include <chrono>

namespace tolvan {

class Stopwatch {
public:
    void Restart() { start_ = std::chrono::steady_clock::now(); }
    double ElapsedMilliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }
    double ElapsedSeconds() const { return ElapsedMilliseconds() / 1000.0; }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace tolvan
