/*
 * Tells which what's-new items the player still has to open, by testing for one stored preference
 * per news id.
 */
#include "social/WhatsNew.h"

#include "engine/io/Preferences.h"

namespace tolvan {

std::string WhatsNew::ReadMarkerKey(int32_t newsId) { return "tolvan.news." + std::to_string(newsId); }

// Only the key's presence counts, whatever its value: news 12 is read once "tolvan.news.12"
// exists.
bool WhatsNew::IsRead(int32_t newsId) { return engine::Preferences::HasKey(ReadMarkerKey(newsId)); }

bool WhatsNew::HasUnreadNews(bool urgentOnly) const {
    for (const protocol::WhatsNewContainerModule& entry : NewsContentEntries) {
        if (urgentOnly && !entry.urgent) continue;
        if (!entry.whatsNewModules.empty() && !IsRead(entry.newsId)) return true;
    }
    return false;
}

}  // namespace tolvan
