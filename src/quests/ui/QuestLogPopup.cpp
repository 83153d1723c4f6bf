/*
 * Runs the quest log: tabs on top, a list of quests below them, and the conditions and rewards of
 * the selected quest. A tab's toggle leads to TabToggle, which empties the containers and renders
 * the order, urgent or daily list; each entry carries an OnSelected action that fills the detail
 * containers when it is picked. The order and urgent lists come from orderboard data and are
 * redrawn when that data changes while their tab is showing. `renderedTab` records which list is
 * up, and callbacks reach the popup through a handle, since they may outlive it.
 */
#include "quests/ui/QuestLogPopup.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/loca/Loca.h"
#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "orders/Orderboards.h"
#include "orders/OrdersHelper.h"
#include "quests/DescProgression.h"
#include "quests/MapQuests.h"
#include "quests/Quest.h"
#include "quests/records/MapQuestSlotDesc.h"
#include "quests/records/QuestDesc.h"
#include "quests/ui/QuestConditionUI.h"
#include "quests/ui/QuestDescUtils.h"
#include "quests/ui/QuestDetailsEntry.h"
#include "quests/ui/QuestItemEntry.h"
#include "quests/ui/QuestLogEntry.h"
#include "quests/ui/QuestLogTimer.h"
#include "quests/ui/QuestRewardEntry.h"
#include "quests/ui/QuestUiSubTask.h"
#include "quests/ui/VillagerQuestEntry.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "world/assets/TemplateAsset.h"
#include "world/design/DesignDB.h"
#include "world/records/SceneDesc.h"
#include "world/records/SceneGroupDesc.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

// Added to the current time when the urgent tab tests the reset. At time 50000 the limit is 51000:
// a reset of 50900 counts as already past, while one of 51000 still gets its timer and orders.
constexpr int64_t kTraderAwayMarginMillis = 1000;

const char* TabName(QuestLogTabs tab) {
    switch (tab) {
        case QuestLogTabs::Daily: return "daily";
        case QuestLogTabs::Urgent: return "urgent";
        case QuestLogTabs::Order: break;
    }
    // Order leaves the switch and ends here, so a tab value outside the enum also gets this name
    // instead of running off the end of the function.
    return "order";
}

void ReadTemplate(engine::Template& into, const nlohmann::json& json, engine::ReadContext& context) {
    TemplateAsset::ReadField(into, json, context);
}

// The member is a template argument and not a captured value, so the reader lambda captures
// nothing and each template field gets a reader of its own.
template <engine::Template QuestLogPopup::*Member>
void TemplateField(engine::TypeBuilder<QuestLogPopup>& builder, const char* name) {
    builder.FieldWith(name, [](QuestLogPopup& target, const nlohmann::json& json, engine::ReadContext& context) {
        ReadTemplate(target.*Member, json, context);
    });
}

// The quest and its server progress of a map slot's entry.
struct ShownQuest {
    std::shared_ptr<QuestDesc> desc;
    protocol::QuestModule progress;
};

// Gives a null desc when there is no entry, no design data or no quest with that id, so callers
// have to test `desc` before using it. The progress is built from the entry's id and counters at
// the time of the call.
ShownQuest QuestOf(const protocol::MapQuestEntryModule* entry) {
    DesignDB* design = BaseUi::GetDesignDb();
    if (entry == nullptr || design == nullptr) return {};
    return {design->GetById<QuestDesc>(entry->descId), protocol::QuestModule(entry->descId, entry->conditionProgress)};
}

}  // namespace

// Registers the row types along with the popup, because the rows made from its templates are
// looked up by those component types. The static local makes the whole block run once, however
// often this is called.
void QuestLogPopup::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        QuestLogEntry::RegisterType();
        VillagerQuestEntry::RegisterType();
        QuestLogTimer::RegisterType();
        QuestDetailsEntry::RegisterType();
        QuestRewardEntry::RegisterType();
        QuestItemEntry::RegisterType();
        QuestUiSubTask::RegisterType();
        QuestConditionUI::RegisterType();
        auto builder = engine::TypeRegistry::Register<QuestLogPopup>("Tolvan.QuestLogPopup");
        builder.Base<BasePopup>()
            .Field("QuestTypeTitle", &QuestLogPopup::QuestTypeTitle)
            .Field("QuestTitle", &QuestLogPopup::QuestTitle)
            .Field("RewardsTitle", &QuestLogPopup::RewardsTitle)
            .Field("ChooseText", &QuestLogPopup::ChooseText)
            .Field("PinText", &QuestLogPopup::PinText)
            .Field("preselectedTab", &QuestLogPopup::preselectedTab)
            .Field("QuestLogTabsToggleGroup", &QuestLogPopup::QuestLogTabsToggleGroup)
            .Field("QuestContainer", &QuestLogPopup::QuestContainer)
            .Field("QuestContainerToggleGroup", &QuestLogPopup::QuestContainerToggleGroup)
            .Field("QuestConditionContainer", &QuestLogPopup::QuestConditionContainer)
            .Field("QuestRewardContainer", &QuestLogPopup::QuestRewardContainer)
            .Field("CloseButton", &QuestLogPopup::CloseButton)
            .Field("orderboardBuildingDesc", &QuestLogPopup::orderboardBuildingDesc)
            .Field("urgentOrderboardBuildingDesc", &QuestLogPopup::urgentOrderboardBuildingDesc)
            .FieldWith("tabs", [](QuestLogPopup& target, const nlohmann::json& json, engine::ReadContext& context) {
                // Reading again replaces the earlier tabs. If the value is not an array the list
                // stays empty, and Open then finds no tab to show.
                target.tabs.clear();
                if (!json.is_array()) return context.Error("expected an array of tabs");
                // The references resolve into the records once the tree exists: the records stay put.
                target.tabs.resize(json.size());
                for (std::size_t i = 0; i < json.size(); ++i) {
                    const nlohmann::json& entry = json[i];
                    QuestLogTabUi& tab = target.tabs[i];
                    // The three keys are optional; a missing one leaves that part of the tab at
                    // its default, and the code that uses the toggle or the name checks for null.
                    if (entry.contains("Tab"))
                        engine::FieldReader<QuestLogTabs>::Read(tab.Tab, entry.at("Tab"), context);
                    if (entry.contains("TabToggle"))
                        engine::FieldReader<engine::Handle<engine::Toggle>>::Read(tab.TabToggle, entry.at("TabToggle"),
                                                                                  context);
                    if (entry.contains("TabName"))
                        engine::FieldReader<engine::Handle<TolvanText>>::Read(tab.TabName, entry.at("TabName"),
                                                                              context);
                }
            });
        TemplateField<&QuestLogPopup::QuestLogEmptyItem>(builder, "QuestLogEmptyItem");
        TemplateField<&QuestLogPopup::QuestLogTimer>(builder, "QuestLogTimer");
        TemplateField<&QuestLogPopup::QuestLogEntry>(builder, "QuestLogEntry");
        TemplateField<&QuestLogPopup::CoopQuestLogEntry>(builder, "CoopQuestLogEntry");
        TemplateField<&QuestLogPopup::QuestLogRewardEntry>(builder, "QuestLogRewardEntry");
        TemplateField<&QuestLogPopup::QuestDetailsEntry>(builder, "QuestDetailsEntry");
        return true;
    }();
    (void)registered;
}

void QuestLogPopup::OnCreate() {
    BasePopup::OnCreate();
    const engine::Handle<QuestLogPopup> self(this);
    // Orderboard changes are not listened to yet: that subscription is made in HandleSceneSynced,
    // when the first sync arrives.
    sceneSynced = EventSubscription::Listen<TolvanEvent::SceneSynced>(Game::EventBus(), [self] {
        if (QuestLogPopup* popup = self.Get()) popup->HandleSceneSynced();
    });
    if (TolvanText* text = RewardsTitle.Get()) text->SetLocalizedText("quest_log.rewards");
    if (TolvanText* text = ChooseText.Get()) text->SetLocalizedText("quest_log.choose");
    if (TolvanText* text = PinText.Get()) text->SetLocalizedText("quest_log.pin");
    if (TolvanButton* close = CloseButton.Get())
        close->AddListener([self] {
            if (QuestLogPopup* popup = self.Get()) popup->Close();
        });
    for (const QuestLogTabUi& tab : tabs) {
        if (TolvanText* name = tab.TabName.Get())
            name->SetText(Loca::GetExternal(std::string(TabLocaKey) + TabName(tab.Tab)));
        engine::Toggle* toggle = tab.TabToggle.Get();
        if (toggle == nullptr) continue;
        // The tab's value is copied for the listener, so the callback does not depend on the
        // record in `tabs` staying where it is.
        const QuestLogTabs which = tab.Tab;
        toggle->onValueChanged.AddListener([self, which](bool value) {
            if (QuestLogPopup* popup = self.Get()) popup->TabToggle(which, value);
        });
        toggle->SetGroup(QuestLogTabsToggleGroup.Get());
    }
}

void QuestLogPopup::OnDestroy() {
    sceneSynced.Reset();
    orderboardChanged.Reset();
    BasePopup::OnDestroy();
}

void QuestLogPopup::HandleSceneSynced() {
    const engine::Handle<QuestLogPopup> self(this);
    // Every sync stores a new subscription in the same member, so the popup holds one handle for
    // orderboard changes, which OnDestroy resets.
    orderboardChanged =
        EventSubscription::Listen<TolvanEvent::OnOrderboardDataChanged>(Game::EventBus(), [self](int32_t id) {
            if (QuestLogPopup* popup = self.Get()) popup->OnAnyOrderboardDataChanged(id);
        });
}

void QuestLogPopup::Open() {
    BasePopup::Open();
    const auto preselected =
        std::find_if(tabs.begin(), tabs.end(), [this](const QuestLogTabUi& tab) { return tab.Tab == preselectedTab; });
    engine::Toggle* toggle = preselected != tabs.end() ? preselected->TabToggle.Get() : nullptr;
    if (toggle == nullptr) return;
    // A toggle that is already on has no change to report, so its tab is rendered directly; this
    // also redraws the list with current data when the popup is opened again. Otherwise switching
    // the toggle on leads to TabToggle through its listener.
    if (toggle->isOn()) TabToggle(preselectedTab, true);
    else toggle->SetIsOn(true);
}

void QuestLogPopup::Close() {
    // Puts the tabs that have an animator back into their normal state before the popup closes, so
    // that a tab does not come back in the state it was left in.
    for (const QuestLogTabUi& tab : tabs) {
        engine::Toggle* toggle = tab.TabToggle.Get();
        auto* animator = toggle != nullptr ? toggle->gameObject()->GetComponent<engine::Animator>() : nullptr;
        if (animator != nullptr) animator->Play(NormalTabState);
    }
    BasePopup::Close();
}

// The children are destroyed at once and not at the end of the frame, because the callers add new
// rows to the same containers straight afterwards and old and new would otherwise stand side by
// side.
void QuestLogPopup::Clear() {
    ExtensionMethods::DestroyChildrenImmediate(QuestContainer.Get());
    ExtensionMethods::DestroyChildrenImmediate(QuestConditionContainer.Get());
    ExtensionMethods::DestroyChildrenImmediate(QuestRewardContainer.Get());
}

// Runs for the tab going off as well as for the one coming on, and both clear the containers. The
// off call has to come before the on call, or it would wipe the list just rendered.
void QuestLogPopup::TabToggle(QuestLogTabs tab, bool value) {
    Clear();
    if (!value) return;
    renderedTab = tab;
    // The title belongs to a selected quest, so it is emptied here and filled again by an entry's
    // OnSelected; a tab without a selection shows none.
    if (TolvanText* title = QuestTitle.Get()) title->SetText(std::string());
    switch (tab) {
        case QuestLogTabs::Order: return RenderOrderboardTab();
        case QuestLogTabs::Daily: return RenderDailyTab();
        case QuestLogTabs::Urgent: return RenderUrgentTab();
    }
}

std::vector<OrderboardBuildingSlotEntry> QuestLogPopup::GetOrderboardSlots() const {
    const protocol::OrderboardModule* board = Game::Orderboards().GetOrderboardData(orderboardBuildingDesc);
    // A board the client has no data for gives an empty list, which the rendering turns into the
    // empty row.
    return board != nullptr ? OrdersHelper::UnpackSlotsFromServer(board->orders)
                            : std::vector<OrderboardBuildingSlotEntry>{};
}

std::vector<OrderboardBuildingSlotEntry> QuestLogPopup::GetUrgentSlots() const {
    const protocol::OrderboardModule* board = Game::Orderboards().GetOrderboardData(urgentOrderboardBuildingDesc);
    return board != nullptr ? OrdersHelper::UnpackSlotsFromServer(board->orders)
                            : std::vector<OrderboardBuildingSlotEntry>{};
}

void QuestLogPopup::RenderOrderboardTab() {
    if (TolvanText* title = QuestTypeTitle.Get()) title->SetLocalizedText("quest_log.quest_type.order");
    RenderOrderboardQuests(orderboardBuildingDesc, GetOrderboardSlots());
}

void QuestLogPopup::RenderUrgentTab() {
    if (TolvanText* title = QuestTypeTitle.Get()) title->SetLocalizedText("quest_log.quest_type.urgent");
    const std::vector<OrderboardBuildingSlotEntry> slots = GetUrgentSlots();
    engine::Debug::LogFormat("There are {0} urgent orderboard quests", slots.size());
    const protocol::OrderboardModule* board = Game::Orderboards().GetOrderboardData(urgentOrderboardBuildingDesc);
    // A missing board counts as a reset of 0, which lies in the past and so ends in the
    // "notonfarm" row below.
    const int64_t reset = board != nullptr ? board->resetTimestamp : 0;
    // Has to be tested before the time check: -1 is also smaller than the current time and would
    // otherwise get the other message.
    if (reset == -1) return AddEmptyRow("quest_log.empty_shipment_notaccepted");
    if (reset < ServerTime::GetCurrentServerTime() + kTraderAwayMarginMillis)
        return AddEmptyRow("quest_log.empty_shipment_notonfarm");
    // The list was cleared before this call, so a timer added now stands above the orders without
    // being moved.
    AddTimer(reset, false);
    RenderOrderboardQuests(urgentOrderboardBuildingDesc, slots);
}

void QuestLogPopup::RenderOrderboardQuests(int32_t orderboardDescId,
                                           const std::vector<OrderboardBuildingSlotEntry>& slots) {
    const int64_t now = ServerTime::GetCurrentServerTime();
    bool any = false;
    // An orderboard not yet marked as seen lists nothing, even if it has slots, and shows the
    // empty row instead.
    if (Game::DescProgression().IsSeen(orderboardDescId)) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const OrderboardBuildingSlotEntry& slot = slots[i];
            // Leaves out slots that are still cooling down, that hold no quest (-1) or that are
            // finished. A cooldown that ends exactly now no longer hides its slot.
            if (slot.CooldownEndTimestamp > now || slot.QuestDescId == -1 || slot.Finished) continue;
            RenderOrderboardQuest(slot.QuestDescId, i);
            any = true;
        }
    }
    if (!any) AddEmptyRow("quest_log.empty_orderboard");
}

void QuestLogPopup::RenderOrderboardQuest(int32_t questDescId, std::size_t slotIndex) {
    DesignDB* design = GetDesignDb();
    const auto desc = design != nullptr ? design->GetById<QuestDesc>(questDescId) : nullptr;
    if (desc == nullptr) return;
    const std::string name = Loca::GetExternal(desc->locaName);
    ::tolvan::QuestLogEntry* entry = AddEntry(QuestLogEntry, name, OrdersHelper::OrderConditionsMet(desc.get()));
    if (entry == nullptr) return;
    const engine::Handle<QuestLogPopup> self(this);
    // The action captures the shared pointer by value, which keeps the desc alive for as long as
    // the entry may be selected.
    entry->OnSelected = [self, desc, name] {
        QuestLogPopup* popup = self.Get();
        if (popup == nullptr) return;
        if (TolvanText* title = popup->QuestTitle.Get()) title->SetText(name);
        // Cleared here because this path builds its own rows and does not go through
        // RenderQuestRequirements, which clears for the daily quests.
        ExtensionMethods::DestroyChildrenImmediate(popup->QuestConditionContainer.Get());
        const std::vector<DescAmount> items = desc->GetRequiredItems();
        for (std::size_t i = 0; i < items.size(); ++i) {
            engine::GameObject* made = popup->QuestDetailsEntry.Instantiate(popup->QuestConditionContainer.Get());
            // Inside the popup the plain name means the template member, so the row's class has to
            // be written with its namespace.
            if (auto* row = made != nullptr ? made->GetComponent<::tolvan::QuestDetailsEntry>() : nullptr)
                row->SetOrderType(*desc, items[i], static_cast<int>(i));
        }
        popup->RenderQuestRewards(desc->rewards);
    };
    if (slotIndex == 0) entry->Select();
}

void QuestLogPopup::RenderDailyTab() {
    if (TolvanText* title = QuestTypeTitle.Get()) title->SetLocalizedText("quest_log.quest_type.daily");
    MapQuests& mapQuests = Game::MapQuests();
    engine::Debug::LogFormat("There are {0} daily quests", mapQuests.DailySceneQuests().size());
    SceneView* scene = Game::GameLevel().Get();
    const std::shared_ptr<SceneGroupDesc> here = scene != nullptr ? scene->SceneGroupDesc_ : nullptr;
    // Known before the loop, so that the quest of the place the player is in can be preferred when
    // its turn comes.
    const bool hereHasQuest = here != nullptr && mapQuests.GetQuestForSceneGroup(*here) != nullptr;
    DesignDB* design = GetDesignDb();
    int rendered = 0;
    for (const auto& [slotDescId, entry] : mapQuests.DailySceneQuests()) {
        (void)entry;
        const auto slot = design != nullptr ? design->GetById<MapQuestSlotDesc>(slotDescId) : nullptr;
        if (slot == nullptr) continue;
        // The slot goes on to the steps below as well, and also gets a location entry if its scene
        // group and scene are found.
        if (slot->dailyQuestType == MapQuestTypes::Friend) RenderFriendsDailyQuest(*slot);
        // `design` needs no further check from here on, since a slot was found through it.
        const auto group = design->GetById<SceneGroupDesc>(slot->sceneGroupDescId);
        if (group == nullptr) continue;
        const auto sceneDesc = design->GetById<SceneDesc>(group->sceneDescId);
        if (sceneDesc == nullptr) continue;
        // The first location is selected as a fallback, and the current one takes over when it
        // comes up. With A, B and C listed and the player in C, A is selected first and C
        // afterwards; `rendered` counts just the slots that got this far, so skipped ones do not
        // use up the fallback.
        const bool select = rendered == 0 || (hereHasQuest && group->id == here->id);
        RenderDailyQuest(*sceneDesc, select);
        ++rendered;
    }
    // Added last and moved to the front, because friend quests move themselves there too; done
    // earlier, the timer would end up below them.
    AddTimer(ServerTime::GetNextMidnightTimeInMillis(), true);
}

// The group is looked up again from the scene's parent id, and both the quest and the entry's name
// and icon come from that group. Without a quest desc the entry is still listed, but unchecked.
void QuestLogPopup::RenderDailyQuest(const SceneDesc& sceneDesc, bool select, bool isCoop) {
    DesignDB* design = GetDesignDb();
    const auto group = design != nullptr ? design->GetById<SceneGroupDesc>(sceneDesc.parentSceneGroupDescId) : nullptr;
    if (group == nullptr) return;
    const ShownQuest quest = QuestOf(Game::MapQuests().GetQuestForSceneGroup(*group));
    const bool done = quest.desc != nullptr && Quest::AreAllConditionsMet(*quest.desc, quest.progress.conditionProgress);
    const std::string name = Loca::GetExternal(group->locaName);
    ::tolvan::QuestLogEntry* entry = AddEntry(isCoop ? CoopQuestLogEntry : QuestLogEntry, name, done);
    if (entry == nullptr) return;
    entry->SetLocation(group.get());
    const engine::Handle<QuestLogPopup> self(this);
    // The quest is captured by value: its details show the counters as they were when the list was
    // rendered, and later progress appears after the tab is rendered again.
    entry->OnSelected = [self, quest, name] {
        QuestLogPopup* popup = self.Get();
        if (popup == nullptr) return;
        if (TolvanText* title = popup->QuestTitle.Get()) title->SetText(name);
        if (quest.desc == nullptr) return;
        popup->RenderQuestRequirements(*quest.desc, quest.progress);
        popup->RenderQuestRewards(quest.desc->rewards);
    };
    // Has to follow the assignment of OnSelected, as selecting runs that action and so fills the
    // details.
    if (select) entry->Select();
}

void QuestLogPopup::RenderFriendsDailyQuest(const MapQuestSlotDesc& slotDesc) {
    const ShownQuest quest = QuestOf(Game::MapQuests().GetFriendMapQuest(slotDesc));
    // Returning here is what allows the selection action below to use the desc without a check of
    // its own.
    if (quest.desc == nullptr) return;
    const std::string name = Loca::GetExternal(quest.desc->locaName);
    ::tolvan::QuestLogEntry* entry =
        AddEntry(CoopQuestLogEntry, name, Quest::AreAllConditionsMet(*quest.desc, quest.progress.conditionProgress));
    if (entry == nullptr) return;
    // Friend quests go above the locations. With several of them, the one rendered last ends up on
    // top.
    entry->transform()->SetAsFirstSibling();
    const engine::Handle<QuestLogPopup> self(this);
    entry->OnSelected = [self, quest, name] {
        QuestLogPopup* popup = self.Get();
        if (popup == nullptr) return;
        if (TolvanText* title = popup->QuestTitle.Get()) title->SetText(name);
        popup->RenderQuestRequirements(*quest.desc, quest.progress);
        popup->RenderQuestRewards(quest.desc->rewards);
    };
}

void QuestLogPopup::RenderQuestRequirements(const QuestDesc& questDesc, const protocol::QuestModule& quest,
                                            bool isNpcQuest) {
    ExtensionMethods::DestroyChildrenImmediate(QuestConditionContainer.Get());
    for (std::size_t i = 0; i < questDesc.conditions.size(); ++i) {
        const int index = static_cast<int>(i);
        // Hidden conditions are skipped without renumbering: if the second of three is hidden, the
        // rows get indexes 0 and 2, which still match the desc's conditions and the server's
        // counters.
        if (QuestDescUtils::IsConditionObjectiveHidden(questDesc, index)) continue;
        engine::GameObject* made = QuestDetailsEntry.Instantiate(QuestConditionContainer.Get());
        if (auto* row = made != nullptr ? made->GetComponent<::tolvan::QuestDetailsEntry>() : nullptr)
            row->Set(questDesc, quest, index, isNpcQuest);
    }
}

void QuestLogPopup::RenderQuestRewards(const std::vector<DescAmount>& rewards) {
    // Clears its own container, so selecting another entry replaces the rewards of the one before.
    ExtensionMethods::DestroyChildrenImmediate(QuestRewardContainer.Get());
    for (const DescAmount& reward : rewards) {
        engine::GameObject* made = QuestLogRewardEntry.Instantiate(QuestRewardContainer.Get());
        if (auto* row = made != nullptr ? made->GetComponent<QuestRewardEntry>() : nullptr) row->SetReward(reward);
    }
}

// The event reports changes for any orderboard, so the id decides which list is affected; ids of
// other boards are ignored.
void QuestLogPopup::OnAnyOrderboardDataChanged(int32_t orderboardDescId) {
    if (orderboardDescId == orderboardBuildingDesc) OnOrderboardDataChanged();
    else if (orderboardDescId == urgentOrderboardBuildingDesc) OnUrgentOrderboardDataChanged();
}

void QuestLogPopup::OnOrderboardDataChanged() {
    // Nothing is lost by skipping the redraw, because opening the popup or switching to the tab
    // reads the slots afresh.
    if (!IsShown || renderedTab != QuestLogTabs::Order) return;
    Clear();
    RenderOrderboardTab();
}

void QuestLogPopup::OnUrgentOrderboardDataChanged() {
    // The same rule as for the order tab. The redraw also checks the reset again, so the list can
    // change into one of the empty rows or back.
    if (!IsShown || renderedTab != QuestLogTabs::Urgent) return;
    Clear();
    RenderUrgentTab();
}

::tolvan::QuestLogEntry* QuestLogPopup::AddEntry(const engine::Template& entryTemplate, const std::string& name,
                                                 bool done) {
    engine::GameObject* made = entryTemplate.Instantiate(QuestContainer.Get());
    auto* entry = made != nullptr ? made->GetComponent<::tolvan::QuestLogEntry>() : nullptr;
    if (entry == nullptr) return nullptr;
    // Pinning is not offered: the pin toggle does nothing.
    entry->Set(name, done, [](bool) {});
    entry->SetToggleGroup(QuestContainerToggleGroup.Get());
    return entry;
}

void QuestLogPopup::AddEmptyRow(const char* locaKey) {
    engine::GameObject* made = QuestLogEmptyItem.Instantiate(QuestContainer.Get());
    TolvanText* text = made != nullptr ? made->GetComponentInChildren<TolvanText>() : nullptr;
    // The text may sit on a child of the row, hence the search through its children.
    if (text != nullptr) text->SetLocalizedText(locaKey);
}

void QuestLogPopup::AddTimer(int64_t resetTimestamp, bool first) {
    engine::GameObject* made = QuestLogTimer.Instantiate(QuestContainer.Get());
    auto* timer = made != nullptr ? made->GetComponent<::tolvan::QuestLogTimer>() : nullptr;
    if (timer == nullptr) return;
    timer->SetResetTimestamp(resetTimestamp);
    // `made` cannot be null here, since the timer was found on it.
    if (first) made->transform()->SetAsFirstSibling();
}

}  // namespace tolvan
