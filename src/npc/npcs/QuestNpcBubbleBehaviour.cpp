/*
 * Keeps the icon and the animator flag of an NPC's quest bubble in step with the quest's progress.
 * Enabling shows the bubble and removes it again if its owner is not an NPC. Each update then
 * refreshes the content from the active quest, while the choice of quest is made once, on first
 * need, and reused.
 */
#include "npc/npcs/QuestNpcBubbleBehaviour.h"

#include <string>

#include "core/Game.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "npc/npcs/NpcView.h"
#include "quests/Quest.h"
#include "quests/Quests.h"
#include "quests/records/QuestDesc.h"
#include "ui/bubbles/BubbleManager.h"
#include "ui/bubbles/BubbleUi.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

void QuestNpcBubbleBehaviour::ExternalOnEnable() {
    BubbleBehaviourBase::ExternalOnEnable();
    BubbleUi* bubble = Bubble();
    if (bubble == nullptr) return;
    bubble->Show();
    ObjView* target = OwnerObjView();
    // A null owner fails this cast too, so it is logged and loses its bubble like any other
    // non-NPC.
    if (dynamic_cast<NpcView*>(target) != nullptr) return;
    engine::Debug::LogError("QuestNpcBubbleBehaviour was tried to be attached to non-NPC object " +
                            (target != nullptr ? target->name() : std::string("null")) + ". Despawning bubble.");
    if (UiManager* ui = Game::UI().Get()) ui->BubbleManager().DespawnAndDestroyBubble(bubble);
    bubbleUi = nullptr;
}

void QuestNpcBubbleBehaviour::ExternalUpdate() {
    if (Bubble() == nullptr) return;
    BubbleBehaviourBase::ExternalUpdate();
    UpdateContent();
}

void QuestNpcBubbleBehaviour::UpdateContent() {
    BubbleUi* bubble = Bubble();
    const QuestDesc* shown = quest();
    if (bubble == nullptr || shown == nullptr) return;
    // The kept record holds no progress, so the active quest is looked up on each call. Once the
    // quest is no longer active, `met` is false and the open icon shows.
    const Quest* active = Game::Quests().TryGetActiveQuest(shown->id);
    const bool met = active != nullptr && active->AllConditionsMet();
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto sprites = frontEnd != nullptr ? frontEnd->VisualDB().MiscSprites() : nullptr;
    if (sprites != nullptr) bubble->SetContent(met ? sprites->QuestCompletable : sprites->QuestOpen);
    if (engine::Animator* animator = bubble->animator.Get()) animator->SetBool(ConditionsMetFlag, met);
}

const QuestDesc* QuestNpcBubbleBehaviour::quest() {
    if (!searched) {
        // Set before the search, so a miss is remembered too: a quest that becomes active later is
        // not picked up by this behaviour.
        searched = true;
        if (const auto* npc = dynamic_cast<const NpcView*>(OwnerObjView())) internalQuest = GetMyQuestByNpc(npc->DescId());
    }
    return internalQuest.get();
}

std::shared_ptr<const QuestDesc> QuestNpcBubbleBehaviour::GetMyQuestByNpc(int32_t npcDescId) {
    if (!FrontEnd::IsInstantiated()) return nullptr;
    std::shared_ptr<const QuestDesc> last;
    for (const Quest& active : Game::Quests().Active) {
        if (active.Desc->npcDescId != npcDescId) continue;
        // With A open, B met and C met, this returns B; with only A and C, both open, the loop
        // ends with C.
        if (active.AllConditionsMet()) return active.Desc;
        last = active.Desc;
    }
    return last;
}


}  // namespace tolvan
