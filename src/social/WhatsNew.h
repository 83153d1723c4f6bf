#pragma once

namespace tolvan {

// The what's-new content.
class WhatsNew {
public:
    WhatsNew() = default;
};

}  // namespace tolvan
