#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tolvan::engine {

// What one presented frame changed, sorted by kind, for a reader that shapes its own output.
struct PresentedFrame {
    struct Element {
        std::string key;   // the element's path, with "#n" for the n-th of one path
        std::string value; // what it shows; empty when it disappeared
    };
    double time = 0.0;                                          // seconds since start-up
    std::vector<std::string> events;                            // "<label>: <text>" lines that happen once
    std::vector<std::pair<std::string, std::string>> summaries; // label, new text
    std::vector<Element> shown;                                 // appeared or changed
    std::vector<std::string> hidden;                            // keys that disappeared
};

}  // namespace tolvan::engine
