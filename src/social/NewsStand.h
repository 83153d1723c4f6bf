#pragma once

namespace tolvan {

// The news-stand entries.
class NewsStand {
public:
    NewsStand() = default;
};

}  // namespace tolvan
