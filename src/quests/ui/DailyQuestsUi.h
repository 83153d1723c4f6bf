#pragma once

// The daily quests popup: one row per daily quest of the day, the bar of the quests claimed
// with its medal, the chest that completing the day gives with a tooltip of what it may
// hold, and the time left until the daily reset at server midnight. Claiming the last
// unclaimed quest closes it shortly after the server confirms; the reward of a claim flies
// from its row's claim button.

#include <cstdint>
#include <vector>

#include "core/events/EventSubscription.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "protocol/DailyQuestEntryModule.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/IRewardPositionWindow.h"

namespace tolvan {

class DailyQuestsBarUi;
class DailyQuestsElementUi;
class PopupHeader;
class TolvanText;

class DailyQuestsUi : public BasePopup, public IRewardPositionWindow {
public:
    static constexpr float CloseDelayAfterLastClaimSeconds = 2.3f;
    static constexpr int32_t HelpTutorialDataDescId = 370017;

    engine::Handle<PopupHeader> header;
    engine::Handle<TolvanText> timeText;
    engine::Handle<engine::Transform> questsParent;
    // A DailyQuestsElementUi row.
    engine::Template questElementTemplate;
    engine::Handle<DailyQuestsBarUi> dailyQuestsBarUi;
    engine::Handle<engine::Image> giftboxImage;
    engine::Handle<engine::Transform> giftboxTooltipContainer;
    // An IconTextUi: one possible content of the chest.
    engine::Template giftboxTooltipEntryTemplate;
    engine::Handle<engine::GameObject> giftboxTooltip;

    bool contentCreated = false;
    int64_t lastUpdateSecond = -1;
    std::vector<engine::Handle<DailyQuestsElementUi>> dailyQuestsElementUis;

    // Registers "Tolvan.DailyQuestsUi" and its row (once).
    static void RegisterType();

    void Open() override;
    void Setup();
    void UpdateContent(const std::vector<protocol::DailyQuestEntryModule>& entries);
    void OnSingleQuestUpdate(int32_t index);
    void InitializeTooltip();
    void Update() override;

    // The claim button of row `index`.
    engine::Transform* GetRewardStartAnchor(int index) override;
    bool IsRewardSourceActive(int index) override;
    void OnRewardSpawn() override {}

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void ShowChest();

    EventSubscription listChanged;
    EventSubscription entryChanged;
};

}  // namespace tolvan
