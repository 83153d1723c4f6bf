#pragma once

// The player's tools: the tool desc id held for each tool kind, as the server's latest
// tool list names them, and the questions harvesting, plots and the tool window ask of it.

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "world/desc/ToolRequirement.h"

namespace tolvan {

namespace protocol {
class ToolListReponseModule;
}

class ToolDesc;

class ToolBelt {
public:
    static constexpr int32_t ToolTypeCount = 12;  // kinds 0 to 11

    ToolBelt() = default;

    // The list is the whole set of owned tools: kinds it does not name are no longer
    // owned, since a server that took a tool away (or a reconnect) must not leave the
    // client believing in it. An unknown kind is logged and stored under kind 0. Posts
    // `OwnedToolsChanged`.
    void UpdateToolList(const protocol::ToolListReponseModule& response);
    void UpdateToolList(const std::vector<std::pair<int32_t, int32_t>>& toolTypeAndDescId);

    // The desc id held for that kind, or -1.
    int32_t GetToolDescId(int32_t toolType) const;

    // The owned tool of that kind; none when not owned or its desc is unknown.
    std::shared_ptr<ToolDesc> GetTool(ToolType type) const;
    // A tool of that kind is owned and its level is at least `level`.
    bool HasTool(ToolType type, int32_t level) const;
    // From design data, not ownership: the first desc of that kind with exactly that level.
    static std::shared_ptr<ToolDesc> FindTool(ToolType type, int32_t level);
    // The owned tools with a known desc, by kind.
    std::vector<std::shared_ptr<ToolDesc>> GetTools() const;
    // Asks the server to raise `toolDesc` one level; only the current tool is named, the
    // server knows the next one.
    void UpgradeTool(const ToolDesc& toolDesc, const ToolDesc* nextToolLevelDesc) const;

private:
    std::map<ToolType, int32_t> tools;
};

}  // namespace tolvan
