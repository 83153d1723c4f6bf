#include "quests/DescProgression.h"

#include "core/EventBus.h"
#include "core/Game.h"
#include "engine/Log.h"

namespace tolvan {

void DescProgression::UpdateDescIds(const std::vector<DescAmount>& descs) {
    values.clear();
    for (const DescAmount& entry : descs) {
        if (!values.emplace(entry.descId, entry.amount).second) {
            engine::Debug::LogErrorFormat("DescProgression: desc {} listed twice; keeping the first value",
                                          entry.descId);
        }
    }
    received = true;
    Game::EventBus().Post(TolvanEvent::OnDescProgressionUpdated);
}

int32_t DescProgression::GetValue(int32_t descId) const {
    const auto found = values.find(descId);
    return found == values.end() ? 0 : found->second;
}

}  // namespace tolvan
