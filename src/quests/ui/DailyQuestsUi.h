#pragma once

// The daily quests popup: one row per daily quest of the day, and the time left until the
// daily reset at server midnight. Claiming the last unclaimed quest closes it shortly after
// the server confirms.

#include <cstdint>
#include <vector>

#include "core/events/EventSubscription.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "protocol/DailyQuestEntryModule.h"
#include "ui/kernel/BasePopup.h"

namespace tolvan {

class DailyQuestsElementUi;
class PopupHeader;
class TolvanText;

class DailyQuestsUi : public BasePopup {
public:
    static constexpr float CloseDelayAfterLastClaimSeconds = 2.3f;

    engine::Handle<PopupHeader> header;
    engine::Handle<TolvanText> timeText;
    engine::Handle<engine::Transform> questsParent;
    // A DailyQuestsElementUi row.
    engine::Template questElementTemplate;

    bool contentCreated = false;
    int64_t lastUpdateSecond = -1;
    std::vector<engine::Handle<DailyQuestsElementUi>> dailyQuestsElementUis;

    // Registers "Tolvan.DailyQuestsUi" and its row (once).
    static void RegisterType();

    void Open() override;
    void Setup();
    void UpdateContent(const std::vector<protocol::DailyQuestEntryModule>& entries);
    void OnSingleQuestUpdate(int32_t index);
    void Update() override;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    EventSubscription listChanged;
    EventSubscription entryChanged;
};

}  // namespace tolvan
