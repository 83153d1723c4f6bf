/*
 * Deals the player's quests from the design records, counts progress into them and pays their
 * rewards. Ensure fills the journal chapter and the daily quests once; after that CountHarvest and
 * CountReported move the counters, and the two claim methods check them, mark the quest as done
 * and then pay. All of it works on the Journal and DailyQuests of the session's PlayerState, where
 * a counter is tied to its condition only by having the same index. Ensure has to run before the
 * rest, since until then there is no chapter or daily quest to count or claim.
 */
#include "testserver/game/QuestBook.h"

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/DailyQuestListResponseModule.h"
#include "protocol/DailyQuestUpdateResponseModule.h"
#include "protocol/JournalQuestListResponseModule.h"
#include "protocol/RewardListResponseModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/GameWorld.h"
#include "testserver/game/Payment.h"
#include "testserver/game/ShopGrants.h"

namespace tolvan::testserver {

namespace {

// The questType a quest record must carry for Ensure to deal it as a daily quest.
constexpr std::int32_t kDailyQuestType = 6;

// Returns a reference into the records, or to a static empty array when the quest or its
// conditions are missing. The array is static so that the reference stays valid after the return,
// and callers can loop over it without a null check.
const nlohmann::json& Conditions(GameSession& session, std::int32_t questDescId) {
    static const nlohmann::json none = nlohmann::json::array();
    const nlohmann::json* quest = session.World().Records().Find(questDescId);
    if (quest == nullptr || !quest->contains("conditions")) return none;
    return quest->at("conditions");
}

// One zero per condition of the record; an unknown quest gets its id and no counters.
QuestState Fresh(GameSession& session, std::int32_t questDescId) {
    return QuestState{questDescId, std::vector<std::int32_t>(Conditions(session, questDescId).size(), 0)};
}

// Every counter must have reached its condition's targetCount. A counter missing from the progress
// reads as 0: targets 5 and 3 with progress {5} fail on the second.
bool AllMet(GameSession& session, const QuestState& quest) {
    const nlohmann::json& conditions = Conditions(session, quest.descId);
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        const std::int32_t counter = i < quest.conditionProgress.size() ? quest.conditionProgress[i] : 0;
        if (counter < conditions[i].value("targetCount", 0)) return false;
    }
    // A quest without conditions counts as met, so the id test is what keeps an empty QuestState
    // from being claimable.
    return quest.descId > 0;
}

// Counts the goods into the quest's harvest conditions up to their targets; true when one moved.
bool Count(GameSession& session, QuestState& quest, std::int32_t itemDescId, std::int32_t amount) {
    const nlohmann::json& conditions = Conditions(session, quest.descId);
    // Brings the progress to one counter per condition, so that index i is valid below even if the
    // stored list had another length; added counters start at 0.
    quest.conditionProgress.resize(conditions.size(), 0);
    bool moved = false;
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        const nlohmann::json& condition = conditions[i];
        if (condition.value("$type", std::string()) != QuestBook::HarvestCondition ||
            condition.value("targetDescId", 0) != itemDescId)
            continue;
        const std::int32_t target = condition.value("targetCount", 0);
        // With target 10 and progress 8, an amount of 5 gives 10, not 13. The next harvest leaves
        // it at 10, so moved stays false and the caller sends no update.
        const std::int32_t counted = std::min(target, quest.conditionProgress[i] + amount);
        moved = moved || counted != quest.conditionProgress[i];
        quest.conditionProgress[i] = counted;
    }
    return moved;
}

// One more of the quest's objectives of that class and target, up to their targets.
bool CountOne(GameSession& session, QuestState& quest, const std::string& conditionType, std::int32_t targetDescId) {
    const nlohmann::json& conditions = Conditions(session, quest.descId);
    quest.conditionProgress.resize(conditions.size(), 0);
    bool moved = false;
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        const nlohmann::json& condition = conditions[i];
        if (condition.value("$type", std::string()) != conditionType || condition.value("targetDescId", 0) != targetDescId)
            continue;
        // An objective already at its target is passed over without setting moved, so a report
        // that changes nothing can be told from one that counted.
        if (quest.conditionProgress[i] >= condition.value("targetCount", 0)) continue;
        ++quest.conditionProgress[i];
        moved = true;
    }
    return moved;
}

// The story's quest ids in playing order; empty when the chain record or its list is missing.
std::vector<std::int32_t> Chain(GameSession& session) {
    const nlohmann::json* chain = session.World().Records().Find(QuestBook::StoryChainDescId);
    return chain != nullptr ? chain->value("quests", std::vector<std::int32_t>{}) : std::vector<std::int32_t>{};
}

protocol::DailyQuestEntryModule Entry(const DailyQuestState& daily) {
    return protocol::DailyQuestEntryModule(daily.quest.descId, daily.claimed,
                                           protocol::List<std::int32_t>(daily.quest.conditionProgress));
}

// The quest's rewards into the wallet and the storage, shown as flying from the slot.
void PayRewards(GameSession& session, std::int32_t questDescId, std::int32_t slotIndex) {
    // Pays without looking at conditions or at an earlier payment, so a caller must have settled
    // both before. An unknown quest pays and sends nothing.
    const nlohmann::json* quest = session.World().Records().Find(questDescId);
    if (quest == nullptr) return;
    PlayerState& player = session.Player();
    protocol::RewardListResponseModule list;
    list.effectDataDescId = -1;
    list.sourceObjectId = -1;
    list.slotIndex = slotIndex;
    bool goods = false;
    for (const nlohmann::json& reward : quest->value("rewards", nlohmann::json::array())) {
        const std::int32_t descId = reward.value("descId", 0);
        const std::int32_t amount = reward.value("amount", 0);
        list.data.emplace_back(amount, 0, descId);
        // The record's type decides where a reward goes: a currency adds to the wallet, anything
        // else to the storage. Only the latter sets goods, which makes the storage go out again
        // below.
        if (session.World().Records().TypeOf(descId) == "Tolvan.CurrencyDesc") {
            player.Wallet[descId] += amount;
        } else {
            player.Storage[descId] += amount;
            goods = true;
        }
    }
    session.Send(list);
    ShopGrants::SendBalances(session);
    if (goods) Payment::SendStorage(session);
}

}  // namespace

void QuestBook::Ensure(GameSession& session) {
    PlayerState& player = session.Player();
    // SceneLoader calls this at each load of the home scene; the flag makes later calls return
    // here, which keeps the chapter's progress and does not deal more daily quests.
    if (player.Journal.dealt) return;
    player.Journal.dealt = true;
    const std::vector<std::int32_t> chain = Chain(session);
    if (!chain.empty()) player.Journal.chapter = Fresh(session, chain.front());
    const nlohmann::json* config = session.World().Records().Find(DailyConfigDescId);
    // The length of the config's slots list is the number of daily quests to deal; without the
    // config record it is 0 and none are dealt. With 3 slots and 5 fitting quests, the first 3 in
    // the order of IdsOfType are taken.
    const std::size_t slots = config != nullptr ? config->value("slots", nlohmann::json::array()).size() : 0;
    for (const std::int32_t id : session.World().Records().IdsOfType("Tolvan.QuestDesc")) {
        if (player.DailyQuests.size() >= slots) break;
        const nlohmann::json* quest = session.World().Records().Find(id);
        if (quest->value("questType", 0) == kDailyQuestType) player.DailyQuests.push_back({Fresh(session, id), false});
    }
}

void QuestBook::SendJournal(GameSession& session) {
    const JournalState& journal = session.Player().Journal;
    const protocol::List<std::int32_t> completed(journal.completed);
    // With no current chapter, as after the last one is claimed, a null quest goes out together
    // with the completed ids.
    if (journal.chapter.descId <= 0) {
        session.Send(protocol::JournalQuestListResponseModule(nullptr, completed));
        return;
    }
    session.Send(protocol::JournalQuestListResponseModule(
        protocol::QuestModule(journal.chapter.descId, protocol::List<std::int32_t>(journal.chapter.conditionProgress)),
        completed));
}

void QuestBook::SendDailyQuests(GameSession& session) {
    protocol::List<protocol::DailyQuestEntryModule> entries;
    // Entries keep the order of DailyQuests, because their position is the index that updates and
    // claims use.
    for (const DailyQuestState& daily : session.Player().DailyQuests) entries.push_back(Entry(daily));
    session.Send(protocol::DailyQuestListResponseModule(entries));
}

void QuestBook::CountHarvest(GameSession& session, std::int32_t itemDescId, std::int32_t amount) {
    PlayerState& player = session.Player();
    // The id test spares the lookup for an empty chapter. A chapter that moved resends the whole
    // journal, while a daily quest below sends just its own entry.
    if (player.Journal.chapter.descId > 0 && Count(session, player.Journal.chapter, itemDescId, amount))
        SendJournal(session);
    for (std::size_t i = 0; i < player.DailyQuests.size(); ++i) {
        DailyQuestState& daily = player.DailyQuests[i];
        // The claimed test comes first, so Count never touches the counters of a quest already
        // paid.
        if (daily.claimed || !Count(session, daily.quest, itemDescId, amount)) continue;
        session.Send(protocol::DailyQuestUpdateResponseModule(Entry(daily), static_cast<std::int32_t>(i)));
    }
}

bool QuestBook::CountReported(GameSession& session, const std::string& conditionType, std::int32_t targetDescId,
                              std::int32_t questDescId) {
    PlayerState& player = session.Player();
    // An id of 0 or below lets a report match each quest, so one report can move the chapter and
    // several daily quests at once.
    const auto wanted = [questDescId](const QuestState& quest) { return questDescId <= 0 || quest.descId == questDescId; };
    bool moved = false;
    if (player.Journal.chapter.descId > 0 && wanted(player.Journal.chapter) &&
        CountOne(session, player.Journal.chapter, conditionType, targetDescId)) {
        SendJournal(session);
        moved = true;
    }
    for (std::size_t i = 0; i < player.DailyQuests.size(); ++i) {
        DailyQuestState& daily = player.DailyQuests[i];
        if (daily.claimed || !wanted(daily.quest) || !CountOne(session, daily.quest, conditionType, targetDescId)) continue;
        session.Send(protocol::DailyQuestUpdateResponseModule(Entry(daily), static_cast<std::int32_t>(i)));
        moved = true;
    }
    return moved;
}

// Leaves the journal and the daily quests untouched, so nothing here stops a second payment of the
// same quest; the caller has to. The slot index -1 is the one chapters use too.
void QuestBook::PayQuestRewards(GameSession& session, std::int32_t questDescId) { PayRewards(session, questDescId, -1); }

void QuestBook::ClaimChapter(GameSession& session, std::int32_t questDescId) {
    JournalState& journal = session.Player().Journal;
    const std::string what = "claim of quest " + std::to_string(questDescId);
    // Only the current chapter can be claimed. Once a claim has moved the journal on, a repeat of
    // it normally ends here, and the journal sent back shows the client where it stands.
    if (journal.chapter.descId != questDescId) {
        SendJournal(session);
        return session.Log(what + " refused: the player has no such quest");
    }
    if (!AllMet(session, journal.chapter)) {
        SendJournal(session);
        return session.Log(what + " refused: its conditions are not met");
    }
    journal.completed.push_back(questDescId);
    const std::vector<std::int32_t> chain = Chain(session);
    const auto at = std::find(chain.begin(), chain.end(), questDescId);
    // For a chain of 10, 20, 30, claiming 10 starts 20 with zeroed counters, and claiming 30
    // leaves an empty chapter. A quest that is not in the chain also leaves it empty, and the
    // first test keeps at + 1 from being formed past the end.
    journal.chapter = at != chain.end() && at + 1 != chain.end() ? Fresh(session, *(at + 1)) : QuestState{};
    PayRewards(session, questDescId, -1);
    SendJournal(session);
    session.Log(what + ": journal chapter claimed");
}

void QuestBook::ClaimDailyQuest(GameSession& session, std::int32_t index) {
    std::vector<DailyQuestState>& dailies = session.Player().DailyQuests;
    const std::string what = "claim of daily quest " + std::to_string(index);
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    if (index < 0 || static_cast<std::size_t>(index) >= dailies.size()) {
        SendDailyQuests(session);
        return session.Log(what + " refused: the player has no such daily quest");
    }
    DailyQuestState& daily = dailies[static_cast<std::size_t>(index)];
    if (daily.claimed || !AllMet(session, daily.quest)) {
        SendDailyQuests(session);
        return session.Log(what +
                           (daily.claimed ? " refused: already claimed" : " refused: its conditions are not met"));
    }
    // Set before the entry is built, so the update below tells the client that the quest is
    // claimed. The quest stays in the list, which keeps the indexes of the others unchanged.
    daily.claimed = true;
    PayRewards(session, daily.quest.descId, index);
    session.Send(protocol::DailyQuestUpdateResponseModule(Entry(daily), index));
    session.Log(what + ": claimed");
}

}  // namespace tolvan::testserver
