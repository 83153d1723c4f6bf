#pragma once

// The quest log: three tabs of repeatable tasks (the regular orderboard's orders, the daily
// map quests of every location with the friends' co-op quest, the urgent orderboard's
// orders). The left column lists one entry per order or location; the selected entry shows
// its title, one row per objective and one per reward. The daily and urgent tabs count down
// to their reset. The shown tab follows its orderboard's data.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/events/EventSubscription.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/ToggleGroup.h"
#include "orders/OrderboardBuildingSlotEntry.h"
#include "protocol/QuestModule.h"
#include "quests/ui/QuestLogTabUi.h"
#include "ui/kernel/BasePopup.h"
#include "world/desc/DescAmount.h"

namespace tolvan {

class QuestDesc;
class QuestLogEntry;
class MapQuestSlotDesc;
class SceneDesc;
class TolvanButton;
class TolvanText;

class QuestLogPopup : public BasePopup {
public:
    static constexpr const char* TabLocaKey = "quest_log.tabs.";
    static constexpr const char* NormalTabState = "QuestLogSubTabNormal";

    engine::Handle<TolvanText> QuestTypeTitle;
    engine::Handle<TolvanText> QuestTitle;
    engine::Handle<TolvanText> RewardsTitle;
    engine::Handle<TolvanText> ChooseText;
    engine::Handle<TolvanText> PinText;
    QuestLogTabs preselectedTab = QuestLogTabs::Order;
    std::vector<QuestLogTabUi> tabs;
    engine::Handle<engine::ToggleGroup> QuestLogTabsToggleGroup;
    engine::Handle<engine::Transform> QuestContainer;
    engine::Handle<engine::ToggleGroup> QuestContainerToggleGroup;
    engine::Handle<engine::Transform> QuestConditionContainer;
    engine::Handle<engine::Transform> QuestRewardContainer;
    engine::Handle<TolvanButton> CloseButton;
    engine::Template QuestLogEmptyItem;
    engine::Template QuestLogTimer;
    engine::Template QuestLogEntry;
    engine::Template CoopQuestLogEntry;
    engine::Template QuestLogRewardEntry;
    engine::Template QuestDetailsEntry;
    // The desc ids of the regular and the urgent orderboard.
    int32_t orderboardBuildingDesc = 0;
    int32_t urgentOrderboardBuildingDesc = 0;
    QuestLogTabs renderedTab = QuestLogTabs::Order;

    // Registers "Tolvan.QuestLogPopup" and its rows (once).
    static void RegisterType();

    void Open() override;
    void Close() override;
    void TabToggle(QuestLogTabs tab, bool value);
    void Clear();
    void RenderOrderboardTab();
    void RenderDailyTab();
    void RenderUrgentTab();
    void RenderDailyQuest(const SceneDesc& sceneDesc, bool select, bool isCoop = false);
    void RenderFriendsDailyQuest(const MapQuestSlotDesc& slotDesc);
    void RenderOrderboardQuests(int32_t orderboardDescId, const std::vector<OrderboardBuildingSlotEntry>& slots);
    void RenderOrderboardQuest(int32_t questDescId, std::size_t slotIndex);
    void RenderQuestRequirements(const QuestDesc& questDesc, const protocol::QuestModule& quest,
                                 bool isNpcQuest = false);
    void RenderQuestRewards(const std::vector<DescAmount>& rewards);
    std::vector<OrderboardBuildingSlotEntry> GetOrderboardSlots() const;
    std::vector<OrderboardBuildingSlotEntry> GetUrgentSlots() const;
    void HandleSceneSynced();
    void OnAnyOrderboardDataChanged(int32_t orderboardDescId);
    void OnOrderboardDataChanged();
    void OnUrgentOrderboardDataChanged();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    ::tolvan::QuestLogEntry* AddEntry(const engine::Template& entryTemplate, const std::string& name, bool done);
    void AddEmptyRow(const char* locaKey);
    void AddTimer(int64_t resetTimestamp, bool first);

    EventSubscription sceneSynced;
    EventSubscription orderboardChanged;
};

}  // namespace tolvan
