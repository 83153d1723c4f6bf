#include "social/NewsStand.h"

#include <algorithm>

namespace tolvan {

void NewsStand::Update(const protocol::SendNewsModule& response) {
    if (!IsFeatureEnabled) return;
    std::vector<protocol::NewsEntryModule> kept;
    for (const auto& entry : response.news)
        if (entry.newsVersion <= NewsVersion) kept.push_back(entry);
    newsList = std::move(kept);
}

const protocol::NewsEntryModule* NewsStand::GetNews(int32_t newsOffset) const {
    if (!newsList || newsList->empty()) return nullptr;
    const int64_t last = static_cast<int64_t>(newsList->size()) - 1;
    // A negative offset would point past the newest entry; it reads the newest.
    const int64_t index = std::clamp<int64_t>(last - newsOffset, 0, last);
    return &(*newsList)[static_cast<std::size_t>(index)];
}

}  // namespace tolvan
