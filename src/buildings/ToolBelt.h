#pragma once

namespace tolvan {

// The player's tools by tool kind.
class ToolBelt {
public:
    ToolBelt() = default;
};

}  // namespace tolvan
