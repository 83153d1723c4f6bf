/*
 * Passes each quest message from the server to the Game-held model that keeps its data. The
 * handlers hold no state and check nothing themselves: range checks and unknown ids are left to
 * the models. Events mostly come from the models' own updates; the desc progressions are the case
 * where the handler posts the event.
 */
#include "quests/QuestsMessageHandlers.h"

#include <string>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "protocol/DailyQuestListResponseModule.h"
#include "protocol/DailyQuestUpdateResponseModule.h"
#include "protocol/DescProgressionListResponseModule.h"
#include "protocol/JournalQuestListResponseModule.h"
#include "protocol/MapQuestEntryListResponse.h"
#include "protocol/MapQuestProgressResponseModule.h"
#include "protocol/QuestListResponseModule.h"
#include "quests/DailyQuests.h"
#include "quests/DescProgression.h"
#include "quests/Journal.h"
#include "quests/MapQuests.h"
#include "quests/Quests.h"
#include "world/design/DescAmountLists.h"

namespace tolvan {

// The message is taken as the complete list, so a quest it leaves out is dropped from the active
// ones.
void QuestsMessageHandlers::HandleQuestListResponse(const protocol::QuestListResponseModule& message) {
    Game::Quests().Update(message);
}

void QuestsMessageHandlers::HandleJournalQuestListResponse(const protocol::JournalQuestListResponseModule& message) {
    Game::Journal().Update(message);
}

void QuestsMessageHandlers::HandleDailyQuestListResponse(const protocol::DailyQuestListResponseModule& message) {
    Game::DailyQuests().Update(message);
}

void QuestsMessageHandlers::HandleDailyQuestUpdateResponse(const protocol::DailyQuestUpdateResponseModule& message) {
    Game::DailyQuests().UpdateSingleQuest(message);
}

// This replaces the entries of all slots, whereas the progress message below changes one counter
// of one slot.
void QuestsMessageHandlers::HandleMapQuestEntryListResponse(const protocol::MapQuestEntryListResponse& message) {
    Game::MapQuests().SetQuests(message.entries);
}

void QuestsMessageHandlers::HandleMapQuestProgressResponse(const protocol::MapQuestProgressResponseModule& message) {
    // The line is written before the slot and task index are checked, so it also appears for
    // progress that MapQuests then rejects. It is the one use of the player id here, as
    // UpdateQuestProgress ignores that argument.
    engine::Debug::Log("Daily Quest in slot " + std::to_string(message.slotDescId) + " has new progress " +
                       std::to_string(message.counter) + " of condition " + std::to_string(message.taskIdx) +
                       ", triggered by player id " + std::to_string(message.sourcePlayerId));
    Game::MapQuests().UpdateQuestProgress(message.slotDescId, message.taskIdx, message.counter, message.sourcePlayerId);
}

void QuestsMessageHandlers::HandleDescProgressionListResponse(
    const protocol::DescProgressionListResponseModule& message) {
    Game::DescProgression().UpdateDescIds(ToDescAmounts(message.descs));
    // Posted after the update so that a listener reading the progressions gets the new ones.
    Game::EventBus().Post<TolvanEvent::OnDescProgressionListUpdate>();
}

}  // namespace tolvan
