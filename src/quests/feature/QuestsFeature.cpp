/*
 * Plugs the quests into the game at start-up. Type and window registration are handed to the
 * registry as functions, while the static hooks that let other features open quest windows and
 * quick help are set at once. The server's quest messages are then routed to one shared handler
 * object.
 */
#include "quests/feature/QuestsFeature.h"

#include <memory>

#include "core/BindHandler.h"
#include "core/FeatureRegistry.h"
#include "core/Game.h"
#include "protocol/DailyQuestListResponseModule.h"
#include "protocol/DailyQuestUpdateResponseModule.h"
#include "protocol/DescProgressionListResponseModule.h"
#include "protocol/JournalQuestListResponseModule.h"
#include "protocol/MapQuestEntryListResponse.h"
#include "protocol/MapQuestProgressResponseModule.h"
#include "protocol/QuestListResponseModule.h"
#include "quests/QuestsMessageHandlers.h"
#include "quests/QuickHelp.h"
#include "quests/records/Condition.h"
#include "quests/feature/QuestsTypes.h"
#include "quests/feature/QuestsWindows.h"
#include "quests/hud/OnScreenQuestPopout.h"
#include "social/ui/MailboxDetailsPopupUI.h"
#include "tutorial/elements/QuestPopoutHooks.h"
#include "ui/hud/OnScreenQuests.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

// The hooks are static members, so a second call would replace them, not add to them.
void RegisterQuests(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterQuestsTypes);
    registry.AddWindowHolders(&BindQuestsWindowHolders);
    // Called here directly, unlike the two functions above, which are passed to the registry by
    // address.
    ConnectQuestsWindows();
    // Condition calls through this hook, so the quest records need not depend on QuickHelp and its
    // windows.
    Condition::QuickHelpAction = [](const Condition& condition) { QuickHelp::ExecuteQuickHelp(condition); };
    MailboxDetailsPopupUI::OpenQuickHelp = [](int32_t descId) { QuickHelp::ShowWhereToGet(descId); };
    QuestPopoutHooks::OpenQuestPopout() = [](const QuestDesc& questDesc) {
        UiManager* ui = Game::UI().Get();
        // The column is looked up when the hook runs, not at registration. Without a UI manager or
        // an existing column the request is dropped.
        if (OnScreenQuests* column = ui != nullptr ? ui->Catalogue().OnScreenQuests.NonCreateInstance().Get() : nullptr)
            column->OpenQuestPortraitPopout(questDesc);
    };
    QuestPopoutHooks::CloseCurrentQuestPopout() = [] {
        OnScreenQuestPopout* popout = OnScreenQuestPopout::CurrentPopout.Get();
        // A popout that is already closing is left alone, so a repeated request does not close it
        // twice.
        if (popout != nullptr && popout->IsShown && !popout->IsClosing) popout->Close();
    };

    // System-message handlers.
    using H = QuestsMessageHandlers;
    // One object serves the seven message types below, so whatever state it holds is shared
    // between them. A new quest message needs its own registration here with the matching handler
    // method.
    const auto quests = std::make_shared<H>();
    registry.AddMessageHandler<protocol::QuestListResponseModule>(BindHandler(quests, &H::HandleQuestListResponse));
    registry.AddMessageHandler<protocol::JournalQuestListResponseModule>(
        BindHandler(quests, &H::HandleJournalQuestListResponse));
    registry.AddMessageHandler<protocol::DailyQuestListResponseModule>(
        BindHandler(quests, &H::HandleDailyQuestListResponse));
    registry.AddMessageHandler<protocol::DailyQuestUpdateResponseModule>(
        BindHandler(quests, &H::HandleDailyQuestUpdateResponse));
    registry.AddMessageHandler<protocol::MapQuestEntryListResponse>(
        BindHandler(quests, &H::HandleMapQuestEntryListResponse));
    registry.AddMessageHandler<protocol::MapQuestProgressResponseModule>(
        BindHandler(quests, &H::HandleMapQuestProgressResponse));
    registry.AddMessageHandler<protocol::DescProgressionListResponseModule>(
        BindHandler(quests, &H::HandleDescProgressionListResponse));

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
