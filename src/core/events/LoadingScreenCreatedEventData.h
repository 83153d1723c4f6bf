#pragma once

// Payload of TolvanEvent::LoadingScreenCreated.

#include <string>

namespace tolvan {

struct LoadingScreenCreatedEventData {
    // The scene that was current when the loading screen appeared.
    std::string currentSceneName;
};

}  // namespace tolvan
