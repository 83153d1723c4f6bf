#pragma once

// The errors a case logged on the animation side: state machines, clips, their events and
// the content they were read from; the errors of the rest of a loaded level are left out.

#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace tolvan::testing {

inline std::vector<std::string> AnimationErrors(const LogCapture& log) {
    std::vector<std::string> found;
    for (const std::string& message : log.Messages(engine::LogType::Error))
        for (const char* word : {"Anim", "anim", "Clip", "clip", "Reading", "receiver"})
            if (message.find(word) != std::string::npos) {
                found.push_back(message);
                break;
            }
    return found;
}

}  // namespace tolvan::testing
