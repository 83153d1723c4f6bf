#pragma once

// The popout beside a quest portrait: the quest's name and one row per objective. It
// closes by itself 3 s after it was last refreshed, unless a tutorial step keeps it.

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/math/Transform.h"
#include "quests/hud/QuestSnapshot.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/TolvanText.h"
#include "ui/hud/OnScreenQuests.h"

namespace tolvan {

class OnScreenQuestPopoutItem;
struct TimeDelayedAction;

class OnScreenQuestPopout : public BasePopup {
public:
    static constexpr const char* UiElementPrefix = OnScreenQuests::QuestIdentifierPrefix;
    static constexpr float CooldownTime = 3.0f;
    static constexpr float CloseAnimationDuration = 0.4f;
    static constexpr float CloseDuration = CooldownTime + CloseAnimationDuration;

    // The popout last opened or refreshed; none before any.
    static inline engine::Handle<OnScreenQuestPopout> CurrentPopout;

    static void RegisterType();

    engine::Template itemTemplate;
    engine::Handle<engine::Transform> objectivesObject;
    engine::Handle<TolvanText> header;
    std::vector<engine::Handle<OnScreenQuestPopoutItem>> popoutItems;
    std::optional<QuestSnapshot> currentQuest;
    bool isQuestComplete = false;
    std::shared_ptr<TimeDelayedAction> closePopoutAction;

    void Setup(const QuestSnapshot& ownerQuest);
    void UpdatePopout();
    void RemoveDelayedCloseAction();

    void Open() override;
    void Close() override;
    bool HasBlurredBackground() const override { return false; }

protected:
    void OnCreate() override;
};

}  // namespace tolvan
