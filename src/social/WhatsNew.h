#pragma once

#include <vector>

#include "protocol/WhatsNewResponseModule.h"

namespace tolvan {

// The what's-new content the server sent.
class WhatsNew {
public:
    WhatsNew() = default;

    // Replaces the content.
    void Update(const protocol::WhatsNewResponseModule& message) { Items = message.whatsNewModules; }

    bool HasItems() const { return !Items.empty(); }

    std::vector<protocol::WhatsNewContainerModule> Items;
};

}  // namespace tolvan
