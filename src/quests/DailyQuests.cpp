#include "quests/DailyQuests.h"

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"

namespace tolvan {

void DailyQuests::Update(const protocol::DailyQuestListResponseModule& response) {
    Entries.assign(response.entries.begin(), response.entries.end());
    Game::EventBus().Post<TolvanEvent::OnDailyQuestsUpdate>();
}

void DailyQuests::UpdateSingleQuest(const protocol::DailyQuestUpdateResponseModule& response) {
    if (response.index < 0 || static_cast<std::size_t>(response.index) >= Entries.size()) {
        engine::Debug::LogErrorFormat("DailyQuests.UpdateSingleQuest: index {} outside the {} daily quests",
                                      response.index, Entries.size());
        return;
    }
    if (response.questModule.empty()) {
        engine::Debug::LogWarningFormat("DailyQuests.UpdateSingleQuest: empty quest for index {}; skipped",
                                        response.index);
        return;
    }
    Entries[static_cast<std::size_t>(response.index)] = *response.questModule;
    Game::EventBus().Post<TolvanEvent::OnDailyQuestsSingleQuestUpdate>(response.index);
}

}  // namespace tolvan
