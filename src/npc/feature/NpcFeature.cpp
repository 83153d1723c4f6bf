/*
 * Plugs the NPC code into the rest of the game: it hands types, message handlers, the dialog
 * window and scene hooks to the feature registry, and fills function slots that other modules own.
 * Through those slots the quests, the bubble manager and the buildings reach NPC code without
 * naming its classes.
 */
#include "npc/feature/NpcFeature.h"

#include <memory>

#include "core/BindHandler.h"
#include "core/FeatureRegistry.h"
#include "npc/NpcMessageHandlers.h"
#include "npc/companions/CompanionPresenter.h"
#include "npc/feature/NpcTypes.h"
#include "npc/npcs/AssignedNpcs.h"
#include "npc/npcs/NpcDialogUi.h"
#include "npc/npcs/NpcDialogsDesc.h"
#include "npc/npcs/NpcView.h"
#include "npc/npcs/QuestNpcBubbleBehaviour.h"
#include "quests/Quests.h"
#include "ui/bubbles/BubbleManager.h"
#include "ui/kernel/BindUiHolder.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "npc/records/CompanionDesc.h"
#include "world/views/SceneView.h"
#include "core/Game.h"
#include "protocol/CompanionEquipResponseModule.h"
#include "protocol/CompanionListResponse.h"

namespace tolvan {

void RegisterNpc(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterNpcTypes);
    registry.AddViewHandlers(&RegisterNpcViewHandlers);
    // False while no scene is loaded, and also on the fake friend's farm, although IsAnyFarm may
    // hold there.
    CompanionDesc::IsFarmCompanionScene = [] {
        const SceneView* scene = Game::GameLevel().Get();
        return scene != nullptr && scene->IsAnyFarm() &&
               scene->SceneGroupId() != CompanionDesc::FakeFriendFarmSceneGroupDescId;
    };

    // System-message handlers.
    using H = NpcMessageHandlers;
    // Both messages go to the same handlers object, so whatever state it holds is common to them.
    const auto npc = std::make_shared<H>();
    registry.AddMessageHandler<protocol::CompanionListResponse>(BindHandler(npc, &H::HandleCompanionListResponse));
    registry.AddMessageHandler<protocol::CompanionEquipResponseModule>(
        BindHandler(npc, &H::HandleCompanionEquipResponse));

    registry.AddWindowHolders(
        [] { BindUiHolder<NpcDialogUi>("NpcDialogUi", TOLVAN_UI_PREFAB_GETTER(MiscElements, NpcDialogUi), false); });
    // A quest dropped unfinished may be followed by its giver's outro, in the window queue.
    Quests::QueueOutroDialog = [](const QuestDesc& quest) {
        std::shared_ptr<NpcDialogsDesc> dialogs;
        UiManager* ui = Game::UI().Get();
        // Nothing is queued for a quest without an outro, or while there is no UI.
        if (!quest.TryGetOutroDialogsDesc(dialogs) || ui == nullptr) return;
        // The lambda copies the shared pointer, as the queue may open the dialog long after this
        // function has returned.
        ui->EnqueueUiElement<NpcDialogUi>([dialogs](NpcDialogUi& dialog) { dialog.Setup(dialogs); }, 0.0f);
    };
    // Each call makes a new behaviour, so two quest bubbles do not share one.
    BubbleManager::NpcQuestBubbleBehaviour() = [] { return std::make_shared<QuestNpcBubbleBehaviour>(); };
    // The buildings tell the NPCs assigned to them of their news.
    static AssignedNpcs assignedNpcs;
    // Install gets a bare pointer; static storage keeps the object alive after this function
    // returns.
    IAssignedNpcs::Install(&assignedNpcs);

    // Scene hooks.
    registry.AddSceneHooks({.SceneEntered = &CompanionPresenter::Install});
    // A scene change destroys every view; the list forgets them at once.
    registry.AddSceneHooks({.SceneLeft = [] { NpcView::AllNpcs().clear(); }});

    (void)registry;
}

}  // namespace tolvan
