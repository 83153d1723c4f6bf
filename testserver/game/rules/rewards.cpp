// Claims of the daily-login day and of achievements. The client only offers what it
// believes is claimable; the server decides: a day is claimed once, an achievement only
// when its counter has reached the record's target and it was not collected before. A
// granted claim changes the balances and sends them with a reward list; a refused one
// resends the state the client should have shown.

#include <algorithm>
#include <string>
#include <vector>

#include "protocol/AchievementClaimRequestModule.h"
#include "protocol/CurrencyUpdateResponseModule.h"
#include "protocol/DailyLoginRewardClaimRequestModule.h"
#include "protocol/RewardChestResponseModule.h"
#include "protocol/RewardListResponseModule.h"
#include "testserver/game/AchievementList.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/Payment.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

constexpr std::int32_t kDailyLoginDescId = 130023;

std::vector<Amount> Amounts(const nlohmann::json& list) {
    std::vector<Amount> amounts;
    if (!list.is_array()) return amounts;
    for (const nlohmann::json& entry : list)
        amounts.push_back(Amount{entry.value("descId", 0), entry.value("amount", 0)});
    return amounts;
}

// The rewards of a calendar day: a repeating day by the day number itself, as the client
// shows it.
std::vector<Amount> DayRewards(const DesignRecords& records, int day) {
    const nlohmann::json* calendar = records.Find(kDailyLoginDescId);
    if (calendar == nullptr || day < 0) return {};
    const nlohmann::json unique = calendar->value("uniqueEntries", nlohmann::json::array());
    const nlohmann::json repeating = calendar->value("repeatingEntries", nlohmann::json::array());
    const auto index = static_cast<std::size_t>(day);
    if (index < unique.size()) return Amounts(unique[index].value("rewards", nlohmann::json::array()));
    if (repeating.empty()) return {};
    return Amounts(repeating[index % repeating.size()].value("rewards", nlohmann::json::array()));
}

// What a chest holds for the player's level: each pool row that applies, at its least
// amount (the test server draws nothing at random).
std::vector<Amount> ChestContents(const DesignRecords& records, std::int32_t chestDescId, int level) {
    std::vector<Amount> contents;
    const nlohmann::json* chest = records.Find(chestDescId);
    if (chest == nullptr) return contents;
    for (const nlohmann::json& poolId : chest->value("rewardPools", nlohmann::json::array())) {
        const nlohmann::json* pool = poolId.is_number_integer() ? records.Find(poolId.get<std::int32_t>()) : nullptr;
        if (pool == nullptr) continue;
        for (const nlohmann::json& entry : pool->value("entries", nlohmann::json::array())) {
            if (level < entry.value("minLevel", 0) || level > entry.value("maxLevel", 0)) continue;
            contents.push_back(Amount{entry.value("descId", 0), entry.value("minAmount", 0)});
        }
    }
    return contents;
}

bool IsChest(const DesignRecords& records, std::int32_t descId) { return records.TypeOf(descId) == "Tolvan.ChestDesc"; }

// Currencies go to the wallet, anything else to the storage; the reward list shows them
// and the balance updates follow it. A chest is opened here: its contents are granted and
// the chest message names them, the reward list leaves the chest itself out.
void Grant(GameSession& session, const std::vector<Amount>& rewards, bool showList = true) {
    PlayerState& player = session.Player();
    const DesignRecords& records = session.World().Records();
    protocol::RewardListResponseModule list;
    list.effectDataDescId = -1;
    list.sourceObjectId = -1;
    list.slotIndex = -1;
    std::vector<std::int32_t> currencies;
    std::vector<protocol::RewardChestResponseModule> chests;
    std::vector<Amount> granted;
    for (const Amount& reward : rewards) {
        if (!IsChest(records, reward.descId)) {
            granted.push_back(reward);
            list.data.emplace_back(reward.amount, 0, reward.descId);
            continue;
        }
        protocol::RewardChestResponseModule chest;
        chest.descId = reward.descId;
        for (const Amount& content : ChestContents(records, reward.descId, player.Level)) {
            chest.contents.emplace_back(content.amount, 0, content.descId);
            granted.push_back(content);
        }
        chests.push_back(std::move(chest));
    }
    for (const Amount& reward : granted) {
        if (session.World().Records().TypeOf(reward.descId) == "Tolvan.CurrencyDesc") {
            player.Wallet[reward.descId] += reward.amount;
            if (std::find(currencies.begin(), currencies.end(), reward.descId) == currencies.end())
                currencies.push_back(reward.descId);
        } else {
            player.Storage[reward.descId] += reward.amount;
        }
    }
    if (showList) session.Send(list);
    for (const protocol::RewardChestResponseModule& chest : chests) session.Send(chest);
    for (const std::int32_t descId : currencies) {
        protocol::CurrencyUpdateResponseModule update;
        update.currency->descId = descId;
        update.currency->amount = static_cast<std::int32_t>(player.Balance(descId));
        session.Send(update);
    }
}

std::string Describe(const std::vector<Amount>& rewards) {
    std::string text;
    for (const Amount& reward : rewards)
        text += (text.empty() ? "" : ", ") + std::to_string(reward.amount) + " of " + std::to_string(reward.descId);
    return text.empty() ? "nothing" : text;
}

void ClaimDailyLogin(GameSession& session, const protocol::DailyLoginRewardClaimRequestModule&) {
    PlayerState& player = session.Player();
    const std::string day = "day " + std::to_string(player.LoginDay + 1);
    if (player.LoginDayClaimed) {
        session.Log("daily login refused: " + day + " is already claimed");
        return;
    }
    player.LoginDayClaimed = true;
    const std::vector<Amount> rewards = DayRewards(session.World().Records(), player.LoginDay);
    Grant(session, rewards);
    session.Log("daily login " + day + " claimed: " + Describe(rewards));
}

void ClaimAchievement(GameSession& session, const protocol::AchievementClaimRequestModule& request) {
    PlayerState& player = session.Player();
    const std::string name = "achievement " + std::to_string(request.descId);
    const nlohmann::json* record = session.World().Records().Find(request.descId);
    const auto refuse = [&](const std::string& why) {
        session.Send(AchievementList(player));
        session.Log(name + " refused: " + why);
    };
    if (record == nullptr || session.World().Records().TypeOf(request.descId) != "Tolvan.AchievementDesc")
        return refuse("there is no such achievement");
    if (player.CompletedAchievements.contains(request.descId)) return refuse("it was collected before");
    const auto counter = player.AchievementCounters.find(request.descId);
    const int reached = counter != player.AchievementCounters.end() ? counter->second : 0;
    const int target = record->value("counterValue", 0);
    if (reached < target)
        return refuse("the counter is " + std::to_string(reached) + " of " + std::to_string(target));
    player.CompletedAchievements.insert(request.descId);
    const std::vector<Amount> rewards = Amounts(record->value("regularRewards", nlohmann::json::array()));
    Grant(session, rewards);
    session.Send(AchievementList(player));
    session.Log(name + " claimed: " + Describe(rewards));
}

}  // namespace

void GrantChest(GameSession& session, std::int32_t chestDescId) {
    if (!IsChest(session.World().Records(), chestDescId)) {
        session.Log("chest " + std::to_string(chestDescId) + " not granted: there is no such chest");
        return;
    }
    Grant(session, {Amount{chestDescId, 1}}, false);
    Payment::SendStorage(session);
}

void RegisterRewardRules(RuleTable& table) {
    table.Add<protocol::DailyLoginRewardClaimRequestModule>(&ClaimDailyLogin);
    table.Add<protocol::AchievementClaimRequestModule>(&ClaimAchievement);
}

}  // namespace tolvan::testserver
