#pragma once

// One player as the game server keeps it: everything a rule may check or change. The
// server owns it; the client only ever sees it through the messages the rules send.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <set>
#include <string>
#include <vector>

#include "testserver/game/Wardrobe.h"

namespace tolvan::testserver {

struct Amount {
    std::int32_t descId = 0;
    std::int32_t amount = 0;
};

// One mail in the player's mailbox. Its kind is the wire's (0 quick help, 1 reward, 2 a
// player's message, 3 generic); it was sent at sentTime (server ms, 0 until first listed).
struct MailState {
    std::int32_t id = 0;
    std::int32_t type = 3;
    std::string header;
    std::string message;
    std::int32_t mailDescId = -1;
    std::int32_t expireDays = 7;
    std::int64_t sentTime = 0;
    bool isRead = false;
    std::vector<Amount> attachments;
};

// A gift somebody sent the player: it lies on the player's farm until claimed or expired.
struct GiftState {
    std::int32_t giftId = 0;
    std::int64_t sourcePlayerId = 0;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    std::int64_t sentAt = 0;
};

struct PlacedBuilding {
    std::int32_t objId = 0;
    std::int32_t descId = 0;
    std::int32_t variant = 0;
    int tileX = 0;
    int tileZ = 0;
    int rotation = 0;  // quarter turns
};

// A plot's crop: the step (-1: empty), when it started on the server clock and who
// fertilized it (-1: nobody).
struct PlotState {
    std::int32_t stateDescId = -1;
    std::int64_t startTime = 0;
    std::int64_t fertilizedBy = -1;
};

// A construction site of the farm: its build time runs from its first load.
struct SiteState {
    std::int32_t buildingDescId = 0;
    std::int64_t startTime = 0;
    bool skipped = false;
    bool finished = false;
};

// One slot of a production building: -1 for an empty one; the queue runs its slots one
// after the other, so a later slot starts when the one before it finishes.
struct ProductionSlot {
    std::int32_t recipeDescId = -1;
    std::int64_t startTime = 0;
    std::int32_t durationMs = 0;
    std::int64_t FinishesAt() const { return startTime + durationMs; }
};

// The slots of one crafting building: the start of each slot's last cooldown, by index.
struct CraftingSlots {
    std::vector<std::int64_t> cooldownStarts;
};

struct RunningEvent {
    std::int32_t uniqueId = 0;
    std::int32_t descId = 0;
    std::int64_t endsAt = 0;
    bool passBought = false;
    std::int32_t experience = 0;
    std::vector<std::int32_t> offers;
    // Event bonuses paid on orders today.
    std::int32_t claimedOrderboardRewards = 0;
};

// One slot of an orderboard: its order and until when it waits for the next.
struct OrderSlotState {
    std::int32_t questDescId = 0;
    std::int64_t cooldownEnd = 0;
    bool canDecline = true;
    bool finished = false;
};

struct OrderboardState {
    std::vector<OrderSlotState> slots;
    std::int32_t progressCount = 0;
    std::int32_t progressRewardIndex = 0;
    // The next order of the board's rotation.
    std::size_t nextOrder = 0;
    // A shipment stand's trader leaves then (server ms); -1 for a board without a trader.
    std::int64_t resetAt = -1;
};

// One crate of a cargo boat: what it asks for, or once the boat is back what it pays.
struct CargoCrateState {
    std::int32_t entryIndex = 0;
    std::int32_t descId = 0;
    std::int32_t amount = 0;
    // 0 empty, 1 filled, 2 reward ready, 3 reward collected (the wire's crate states).
    std::int16_t state = 0;
    bool allowHelp = false;
};

// One boat of the pier: at the pier while the clock is past its return time.
struct CargoBoatState {
    std::int32_t cargoIndex = 0;
    std::int32_t descId = 0;
    std::vector<CargoCrateState> crates;
    std::int64_t returnTime = 0;
    bool animationStarted = false;
    // Sent off with every crate filled and not yet back with the rewards.
    bool travelling = false;
    // Loadings so far; picks the next crates.
    std::int32_t cycle = 0;
};

// The four decorations of one room, by room desc.
struct RoomDecor {
    std::int32_t background = 0, floor = 0, wall = 0, door = 0;
    std::string name;
};

// An upgradable building's tier and the resources of its next tier paid so far.
struct BuildingUpgrade {
    std::int32_t tier = 0;
    std::vector<std::int32_t> paid;
};

// One cooking station's state as the server keeps it: the dish cooking or waiting to be
// collected, the attempts left and when they come back, the dishes found so far.
struct ComboState {
    std::int64_t comboCooldownEnd = 0;
    std::int32_t attempts = 0;
    std::int64_t attemptsCooldownEnd = 0;
    std::vector<std::int32_t> ingredients;
    std::vector<std::int32_t> knownCombos;
    std::int32_t resultComboDescId = -1;
    bool newDiscovery = false;
};

struct QuestState {
    std::int32_t descId = 0;
    std::vector<std::int32_t> conditionProgress;
};

// The journal's story: the chapter in progress (0 once the chain is read) with its condition
// counters, and the chapters claimed.
struct JournalState {
    bool dealt = false;
    QuestState chapter;
    std::vector<std::int32_t> completed;
};

// One of today's daily quests.
struct DailyQuestState {
    QuestState quest;
    bool claimed = false;
};

struct EnergyState {
    int current = 0;
    int max = 0;
    int freeRefills = 0;
    std::int64_t lastRestore = 0;
    // One point comes back per interval; 0: energy never restores by itself.
    std::int64_t restoreIntervalMs = 0;
    // Where the scenario sets no restore time: how long after the login the first point
    // comes back; -1: a whole interval.
    std::int64_t firstRestoreInMs = -1;
};

class PlayerState {
public:
    std::int64_t PlayerId = 0;
    // A developer's account: the only kind the server carries out cheats for.
    bool IsDeveloper = false;
    std::string Name;
    std::string GeoCountry;

    std::map<std::int32_t, std::int64_t> Wallet;
    EnergyState Energy;
    std::int32_t ExperienceDescId = 0;
    std::int64_t Experience = 0;
    int Level = 1;
    std::set<std::int32_t> Unlocks;
    std::map<std::int32_t, std::int32_t> Storage;
    int StorageCapacity = 0;
    std::map<std::int32_t, PlacedBuilding> Buildings;
    // Stashed buildings by desc id.
    std::map<std::int32_t, std::int32_t> BuildingStash;
    std::map<std::int32_t, PlotState> Plots;
    std::map<std::int32_t, SiteState> Sites;
    // By building object id; a building without an entry stands at its scenario tier.
    std::map<std::int32_t, BuildingUpgrade> BuildingUpgrades;
    // By building object id; a building without an entry has its record's starting slots, empty.
    std::map<std::int32_t, std::vector<ProductionSlot>> Production;
    std::map<std::int32_t, CraftingSlots> Crafting;
    std::set<std::int32_t> Tools;
    std::int32_t CurrentTool = 0;
    std::set<std::int32_t> Companions;
    // The other players this player has met.
    std::set<std::int64_t> MetPlayers;
    std::int32_t ActiveCompanion = 0;
    std::map<std::int32_t, std::string> CompanionNames;
    // Server milliseconds from which the next daily companion reward may be claimed.
    std::int64_t CompanionRewardDue = 0;
    // The scene in which the equipped companion was last spawned; 0 for none.
    std::int32_t CompanionScene = 0;
    // NPC desc -> server milliseconds from which its next gift may be claimed; an NPC
    // without an entry gets its scenario's first due time when the farm is first loaded.
    std::map<std::int32_t, std::int64_t> NpcGiftDue;
    std::map<std::int32_t, std::int64_t> FarmBuffs;  // buff desc -> ends at
    std::map<std::int32_t, std::int32_t> StoredFarmBuffs;  // buff desc -> amount in stock
    // By combo-minigame desc id; a station without an entry has its record's attempts.
    std::map<std::int32_t, ComboState> ComboMinigames;
    std::vector<RunningEvent> Events;
    // The friend graph by player id: friends, invites received and not answered, invites
    // sent and not answered.
    std::vector<std::int64_t> Friends;
    std::vector<std::int64_t> FriendInvitesReceived;
    std::vector<std::int64_t> FriendInvitesSent;
    // The friends and received invites the player has marked as seen.
    std::vector<std::int64_t> FriendsSeen;
    std::vector<std::int64_t> FriendInvitesSeen;
    // Player id -> the server time before which no new invite to that player is taken.
    std::map<std::int64_t, std::int64_t> FriendInviteCooldowns;
    // The referral: the player's own code, whether the player entered a recruiter's code,
    // and how many players entered this one's.
    std::string ReferralCode;
    bool ReferralCodeEntered = false;
    std::int32_t ReferredByCount = 0;
    // Today's gifts: to whom the player sent one, and how many it sent.
    std::vector<std::int64_t> GiftedToday;
    // The gifts sent to the player and not yet claimed, oldest first, and the next gift's id.
    std::vector<GiftState> GiftsWaiting;
    std::int32_t NextGiftId = 1;
    // The mailbox, in the order the client lists it.
    std::vector<MailState> Mails;
    // Emotes: when the latest ones were played (server ms, oldest first) and until when the
    // player may play none.
    std::deque<std::int64_t> EmoteTimes;
    std::int64_t EmotesBlockedUntil = 0;
    // Orderboards by board desc id; filled when the farm is first loaded.
    std::map<std::int32_t, OrderboardState> Orderboards;
    // The cargo pier's unlocked boats; the first is given when the farm is first loaded.
    std::vector<CargoBoatState> CargoBoats;
    bool CargoPierGiven = false;
    // Private offers made to the player: offer desc -> server milliseconds it started.
    std::map<std::int32_t, std::int64_t> PrivateOffers;
    std::map<std::int32_t, std::map<std::int32_t, int>> ShopPurchases;  // shop -> product -> bought
    // Limited shops: shop -> offer unique id -> window start and bought in it; and how often
    // each reward desc was bought there.
    std::map<std::int32_t, std::map<std::int32_t, std::pair<std::int64_t, std::int32_t>>> LimitedOffers;
    std::map<std::int32_t, std::int32_t> LimitedPurchases;
    // Objects of the farm that are gone for good (cleared, harvested away).
    std::set<std::int32_t> ClearedObjects;
    std::map<std::int32_t, RoomDecor> Rooms;
    std::set<std::int32_t> OwnedDecorations;
    // Desc id -> progression value (0 unseen, 1 seen, 2 or more cleared).
    std::map<std::int32_t, std::int32_t> DescProgression;
    std::vector<QuestState> Quests;
    std::vector<std::int32_t> TutorialQuests;
    JournalState Journal;
    // Today's daily quests by slot; dealt with the journal when the farm is first loaded.
    std::vector<DailyQuestState> DailyQuests;
    // The tutorial quest in which a first-login player shapes the character it chose and
    // names it once more; 0 for none.
    std::int32_t CreationTutorialQuest = 0;
    // While that tutorial is listed the chosen character may be shaped and named once more,
    // and the farm's life waits for it.
    bool IsShapingCharacter() const {
        return CreationTutorialQuest != 0 &&
               std::find(TutorialQuests.begin(), TutorialQuests.end(), CreationTutorialQuest) != TutorialQuests.end();
    }
    // The player is past the tutorial once no tutorial quest is listed for it any more.
    bool HasCompletedTutorial() const { return TutorialQuests.empty(); }
    // What the session last told the client of that; nothing before its first answer.
    std::optional<bool> ReportedTutorialCompleted;
    // The daily-login calendar day (0-based) of this login and whether it was claimed.
    int LoginDay = 0;
    bool LoginDayClaimed = false;
    // Achievement counters by achievement desc id, and the achievements already collected.
    std::map<std::int32_t, std::int32_t> AchievementCounters;
    std::set<std::int32_t> CompletedAchievements;
    // What the farmer wears and may wear.
    Wardrobe Looks;
    // False until a first-login player has named its character and chosen its looks.
    bool CharacterCreated = true;
    // The account's one free name change; a new player has it, a rename takes it.
    bool FreeNameChange = false;

    std::int64_t Balance(std::int32_t currencyDescId) const;
    bool CanAfford(const std::vector<Amount>& price) const;
    // Takes the whole price, or nothing when any part is missing.
    bool Charge(const std::vector<Amount>& price);

    int StorageUsed() const;
    bool StorageFits(int amount) const { return StorageUsed() + amount <= StorageCapacity; }

    // Energy at `now` with the points the clock has restored since the last restore.
    int EnergyAt(std::int64_t now) const;
    // Books the restored points and takes `points`; false (and nothing taken) when short.
    bool SpendEnergy(int points, std::int64_t now);
    // Books the points the clock has restored by `now` and tells how many; the part of an
    // interval already run carries over to the next point.
    int RestoreEnergy(std::int64_t now);

    // Remembers a purchase key; false when it was seen before, so a repeated purchase
    // request is answered without charging twice.
    bool FirstTimeFor(const std::string& purchaseKey) { return purchaseKeys.insert(purchaseKey).second; }

private:
    std::set<std::string> purchaseKeys;
};

}  // namespace tolvan::testserver
