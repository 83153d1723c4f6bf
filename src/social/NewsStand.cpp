#include "social/NewsStand.h"

namespace tolvan {

void NewsStand::Update(const protocol::SendNewsModule& message) {
    if (!NewsEnabled) return;
    Entries.clear();
    for (const auto& entry : message.news)
        if (entry.newsVersion <= MaxNewsVersion) Entries.push_back(entry);
}

}  // namespace tolvan
