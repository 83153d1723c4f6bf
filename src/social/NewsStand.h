#pragma once

#include <cstdint>
#include <vector>

#include "protocol/SendNewsModule.h"

namespace tolvan {

// The news-stand entries.
class NewsStand {
public:
    // Entries of a newer format than this client reads are left out.
    static constexpr int32_t MaxNewsVersion = 8;

    NewsStand() = default;

    // While the news feature is enabled, replaces the entries with those of the message
    // whose version this client reads; while disabled nothing changes.
    void Update(const protocol::SendNewsModule& message);

    bool NewsEnabled = true;
    std::vector<protocol::NewsEntryModule> Entries;
};

}  // namespace tolvan
