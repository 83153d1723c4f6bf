#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/SendNewsModule.h"

namespace tolvan {

// The older news stand. The client keeps it switched off: its messages are ignored, and the
// entries it would keep have no reader.
class NewsStand {
public:
    // Nothing in the client switches it on.
    static inline bool IsFeatureEnabled = false;
    // Entries of a newer format than this client reads are left out.
    static constexpr int32_t NewsVersion = 8;

    NewsStand() = default;

    // While the feature is enabled, keeps the message's entries that this client reads, in
    // order; while disabled the message is ignored.
    void Update(const protocol::SendNewsModule& response);
    int32_t GetNewsCount() const { return newsList ? static_cast<int32_t>(newsList->size()) : 0; }
    // Offset 0 is the newest (last) entry; offsets past the end give the oldest. None
    // without entries.
    const protocol::NewsEntryModule* GetNews(int32_t newsOffset) const;

    std::optional<std::vector<protocol::NewsEntryModule>> newsList;
};

}  // namespace tolvan
