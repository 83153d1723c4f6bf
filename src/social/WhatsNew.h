#pragma once

#include <cstdint>
#include <vector>

#include "protocol/WhatsNewResponseModule.h"

namespace tolvan {

// The what's-new content the server sent.
class WhatsNew {
public:
    // Below it, news never opens by itself.
    static constexpr int32_t MinimumPlayerLevelForNotificationAndAutoShow = 7;

    WhatsNew() = default;

    // Replaces the content.
    void Update(const protocol::WhatsNewResponseModule& message) {
        NewsContentEntries.assign(message.whatsNewModules.begin(), message.whatsNewModules.end());
    }

    bool HasAnyNews() const { return !NewsContentEntries.empty(); }

    std::vector<protocol::WhatsNewContainerModule> NewsContentEntries;
};

}  // namespace tolvan
