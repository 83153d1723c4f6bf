#pragma once

// One portrait of the on-screen quest column: the giver's face or the icon of the open
// objective, a mark for a quest that is only a conversation, and its own popout. Every
// quest list replaces the record it shows; the previous record tells which objective has
// just been done.

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "quests/hud/QuestSnapshot.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/hud/OnScreenQuests.h"

namespace tolvan {

class OnScreenQuestPopout;

class OnScreenQuestPortrait : public BaseUi {
public:
    static constexpr const char* UiElementPrefix = OnScreenQuests::QuestIdentifierPrefix;

    static void RegisterType();

    engine::Handle<TolvanButton> portraitButton;
    engine::Handle<engine::Image> portraitIcon;
    engine::Handle<engine::GameObject> dialogueNotification;
    engine::Handle<OnScreenQuestPopout> questPopout;
    // The quest shown, as its last record had it; none before the first update.
    std::optional<QuestSnapshot> quest;

    void UpdatePortrait(const Quest& newQuest);
    void UpdatePortraitIcon();
    void TryOpenPopoutOnSubtaskFinished(const std::optional<QuestSnapshot>& oldState);
    void DisplayPopout();
    void CompleteQuest();
    std::string UiIdentifier() const;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnPortraitTapped();
    std::string registeredIdentifier;
};

}  // namespace tolvan
