#pragma once

// The player's tools: the tool desc id held for each tool kind.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace tolvan {

class ToolBelt {
public:
    static constexpr int32_t ToolTypeCount = 12;  // kinds 0 to 11

    ToolBelt() = default;

    // Stores each (tool kind, desc id) entry; an unknown kind is logged and stored under
    // kind 0. Posts `OwnedToolsChanged`.
    void UpdateToolList(const std::vector<std::pair<int32_t, int32_t>>& toolTypeAndDescId);

    // The desc id held for that kind, or -1.
    int32_t GetToolDescId(int32_t toolType) const;

private:
    std::map<int32_t, int32_t> tools;
};

}  // namespace tolvan
