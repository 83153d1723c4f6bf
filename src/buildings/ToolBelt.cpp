#include "buildings/ToolBelt.h"

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"

namespace tolvan {

void ToolBelt::UpdateToolList(const std::vector<std::pair<int32_t, int32_t>>& toolTypeAndDescId) {
    for (auto [toolType, descId] : toolTypeAndDescId) {
        if (toolType < 0 || toolType >= ToolTypeCount) {
            engine::Debug::LogErrorFormat("Trying to update unknown tool type {}", toolType);
            toolType = 0;
        }
        tools[toolType] = descId;
    }
    Game::EventBus().Post<TolvanEvent::OwnedToolsChanged>();
}

int32_t ToolBelt::GetToolDescId(int32_t toolType) const {
    const auto found = tools.find(toolType);
    return found == tools.end() ? -1 : found->second;
}

}  // namespace tolvan
