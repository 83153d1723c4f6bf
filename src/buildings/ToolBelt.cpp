/*
 * Keeps one desc id per tool kind and resolves it against the design data whenever a tool is asked
 * for. The map is rewritten only by UpdateToolList, so an upgrade request changes nothing here
 * until a new list arrives.
 */
#include "buildings/ToolBelt.h"

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "engine/app/Log.h"
#include "protocol/ToolListReponseModule.h"
#include "protocol/ToolUpgradeRequestModule.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ToolDesc.h"

namespace tolvan {

namespace {

// Null while there is no front end; callers then answer as if no desc were known.
DesignDB* Designs() { return FrontEnd::Instance() != nullptr ? &FrontEnd::Instance()->DesignDB() : nullptr; }

}  // namespace

void ToolBelt::UpdateToolList(const protocol::ToolListReponseModule& response) {
    std::vector<std::pair<int32_t, int32_t>> entries;
    for (const auto& tool : response.tools) entries.emplace_back(static_cast<int32_t>(tool.type), tool.descId);
    UpdateToolList(entries);
}

void ToolBelt::UpdateToolList(const std::vector<std::pair<int32_t, int32_t>>& toolTypeAndDescId) {
    tools.clear();
    for (auto [toolType, descId] : toolTypeAndDescId) {
        if (toolType < 0 || toolType >= ToolTypeCount) {
            engine::Debug::LogErrorFormat("Trying to update unknown tool type {}", toolType);
            toolType = 0;
        }
        // A later entry for the same kind wins: (3, 100) followed by (3, 101) leaves 101.
        tools[static_cast<ToolType>(toolType)] = descId;
    }
    // Posted after the whole list is stored, so listeners read the new set; it is sent even when
    // nothing changed.
    Game::EventBus().Post<TolvanEvent::OwnedToolsChanged>();
}

int32_t ToolBelt::GetToolDescId(int32_t toolType) const {
    const auto found = tools.find(static_cast<ToolType>(toolType));
    return found == tools.end() ? -1 : found->second;
}

std::shared_ptr<ToolDesc> ToolBelt::GetTool(ToolType type) const {
    const auto found = tools.find(type);
    DesignDB* db = Designs();
    if (found == tools.end() || db == nullptr) return nullptr;
    return db->GetById<ToolDesc>(found->second);
}

bool ToolBelt::HasTool(ToolType type, int32_t level) const {
    const std::shared_ptr<ToolDesc> tool = GetTool(type);
    // A higher level satisfies a lower demand: a level 3 tool passes for level 2, but not for
    // level 4.
    return tool != nullptr && tool->toolLevel >= level;
}

std::shared_ptr<ToolDesc> ToolBelt::FindTool(ToolType type, int32_t level) {
    DesignDB* db = Designs();
    if (db == nullptr) return nullptr;
    for (auto& tool : db->GetToolsOfType(type))
        if (tool->toolLevel == level) return tool;
    return nullptr;
}

std::vector<std::shared_ptr<ToolDesc>> ToolBelt::GetTools() const {
    std::vector<std::shared_ptr<ToolDesc>> owned;
    // The map is ordered by kind, which gives the result its order; ids that do not resolve are
    // skipped.
    for (const auto& [type, descId] : tools)
        if (std::shared_ptr<ToolDesc> tool = GetTool(type)) owned.push_back(std::move(tool));
    return owned;
}

void ToolBelt::UpgradeTool(const ToolDesc& toolDesc, const ToolDesc* /*nextToolLevelDesc*/) const {
    // A successful send means only that the request went out, not that the upgrade was granted.
    if (!ModuleSender::SendToServer(protocol::ToolUpgradeRequestModule(toolDesc.id)))
        engine::Debug::LogWarningFormat("ToolBelt: no connection to ask for the upgrade of tool {}", toolDesc.id);
}

}  // namespace tolvan
