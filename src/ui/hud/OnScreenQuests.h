#pragma once

// The column of quest portraits on the head-up display, one per active quest shown in the
// current scene, in portrait order. New portraits wait while a finished quest plays its
// completion; the corner menus sort the column and the HUD fades it. Its behaviour belongs
// to the quests (quests/hud), which build on the HUD.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

namespace engine {
class ScrollRect;
class Transform;
}  // namespace engine
class OnScreenQuestPortrait;
class Quest;
class QuestDesc;
struct TimeDelayedAction;

class OnScreenQuests : public BaseUi {
public:
    static constexpr const char* uiIdentifier = "HUD.QuestLogButton";
    // The tutorial's names for a quest's portrait (+ quest desc id) and an objective's help
    // button in a popout (+ quest desc id + "." + objective index).
    static constexpr const char* QuestIdentifierPrefix = "QuestLogUi.Quest.";
    static constexpr const char* QuickHelpIdentifierPrefix = "QuestLogUi.QuickHelp.";
    static constexpr int minActiveQuestsForScrolling = 2;
    static constexpr float AddNewQuestsDelay = 3.4f;

    static void RegisterType();

    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::Transform> questPortraitGrid;
    std::map<std::shared_ptr<const QuestDesc>, engine::Handle<OnScreenQuestPortrait>> activePortraitsByQuestId;
    std::shared_ptr<TimeDelayedAction> addNewQuestsDelayedAction;
    bool waitingForCompletedQuestAnimation = false;

    void Awake() override;
    // Runs the popout of that quest's portrait; nothing for a quest without one.
    void OpenQuestPortraitPopout(const QuestDesc& questDesc);
    void OnQuestsUpdated();
    void UpdateQuestPortraits();
    OnScreenQuestPortrait* SpawnQuestPortrait(const Quest& quest, bool& hasShownFirstPopout);

    static bool IsQuestAvailableInCurrentScene(const QuestDesc& questDesc);
    // Some open objective is a conversation.
    static bool HasDialogTask(const Quest& quest);
    // The portrait order: true when q1 stands above q2.
    static bool QuestComparison(const Quest& q1, const Quest& q2);

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void RemoveFinishedQuestPortraits();
    void AddNewQuestPortraits();
};

}  // namespace tolvan
