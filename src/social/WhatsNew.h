#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/WhatsNewResponseModule.h"

namespace tolvan {

// The what's-new content the server sent, and which of it the player has opened on this
// device (a preference per news id).
class WhatsNew {
public:
    // Below it, news never opens by itself and unread news gets no badge.
    static constexpr int32_t MinimumPlayerLevelForNotificationAndAutoShow = 7;

    WhatsNew() = default;

    // Replaces the content. No event: the news button follows the next scene sync.
    void Update(const protocol::WhatsNewResponseModule& message) {
        NewsContentEntries.assign(message.whatsNewModules.begin(), message.whatsNewModules.end());
    }

    bool HasAnyNews() const { return !NewsContentEntries.empty(); }

    // The preference that says the news was opened; it holds "Read" once it was.
    static std::string ReadMarkerKey(int32_t newsId);
    static bool IsRead(int32_t newsId);
    // A news item with at least one language block that was never opened (an urgent one
    // when asked); a news item without texts never counts.
    bool HasUnreadNews(bool urgentOnly = false) const;

    std::vector<protocol::WhatsNewContainerModule> NewsContentEntries;
};

}  // namespace tolvan
