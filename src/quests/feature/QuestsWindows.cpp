/*
 * Links the quest windows to the buttons and models that open them. The small functions here look
 * up the UI manager, scene and front end on each call, so they can be connected before any of
 * these exist. Holders are bound by one function and the static hooks are set by another, and
 * neither opens a window.
 */
#include "quests/feature/QuestsWindows.h"

#include <string>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "quests/Journal.h"
#include "quests/MapQuests.h"
#include "quests/Quest.h"
#include "quests/records/QuestDesc.h"
#include "quests/ui/DailyQuestsUi.h"
#include "quests/ui/JournalUi.h"
#include "quests/ui/LevelInfoPanel.h"
#include "ui/hud/DailyQuestsHudButton.h"
#include "ui/hud/JournalButtonUi.h"
#include "ui/hud/MapQuestHUDButton.h"
#include "ui/kernel/BindUiHolder.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

void OpenJournal() {
    if (UiManager* ui = Game::UI().Get()) ui->OpenElement<JournalUi>();
}

void OpenDailyQuests() {
    if (UiManager* ui = Game::UI().Get()) ui->OpenElement<DailyQuestsUi>();
}

void RequestCompleteChapter() {
    UiManager* ui = Game::UI().Get();
    // Looks for an existing journal and passes the request on. With no journal there is nothing to
    // complete, and none is opened for it.
    if (JournalUi* journal = ui != nullptr ? ui->GetUiElementInstance<JournalUi>() : nullptr)
        journal->RequestCompleteChapter();
}

// The map-quest button: the panel of the location it stands in, closed when shown.
void ToggleLevelInfoPanel() {
    SceneView* scene = Game::GameLevel().Get();
    const std::shared_ptr<SceneGroupDesc> group = scene != nullptr ? scene->SceneGroupDesc_ : nullptr;
    // A quest is looked up just for a known group, so a quest that is not null also means a group
    // that is not null. The use of group->id further down relies on this.
    const protocol::MapQuestEntryModule* quest = group != nullptr ? Game::MapQuests().GetQuestForSceneGroup(*group) : nullptr;
    if (quest == nullptr) {
        engine::Debug::LogWarning("Could not open DailyQuest panel, as there is no daily quest for this zone: " +
                                  (group != nullptr ? group->name : std::string()));
        return;
    }
    UiManager* ui = Game::UI().Get();
    LevelInfoPanel* shown = ui != nullptr ? ui->FindCachedUiElement<LevelInfoPanel>() : nullptr;
    // This check comes after the quest lookup, so a press in a location without a map quest ends
    // in the warning even when a panel is shown.
    if (shown != nullptr && shown->IsShown) {
        LevelInfoPanel::CloseIfOpen();
        return;
    }
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto desc = frontEnd != nullptr ? frontEnd->DesignDB().GetById<QuestDesc>(quest->descId) : nullptr;
    // A quest whose desc cannot be found counts as not met, and the panel still opens. Otherwise
    // the server's progress is measured against the desc's conditions.
    const bool met = desc != nullptr && Quest::AreAllConditionsMet(*desc, quest->conditionProgress);
    LevelInfoPanel::CreateAndOpen(met, true, group->id, quest, nullptr, LevelInfoLocation::Left);
}

}  // namespace

// The strings name the catalogue's holders, and each getter picks the prefab from its own group:
// TravelScreen, SpecialElements or MiscElements.
void BindQuestsWindowHolders() {
    BindUiHolder<LevelInfoPanel>("LevelInfoPanel", TOLVAN_UI_PREFAB_GETTER(TravelScreen, LevelInfoPanel));
    BindUiHolder<DailyQuestsUi>("DailyQuestsUi", TOLVAN_UI_PREFAB_GETTER(SpecialElements, DailyQuestsUi), false);
    BindUiHolder<JournalUi>("JournalUi", TOLVAN_UI_PREFAB_GETTER(MiscElements, JournalUi), false);
}

// Each hook is a static function pointer, so connecting again just sets the same values.
void ConnectQuestsWindows() {
    JournalButtonUi::OpenJournal = &OpenJournal;
    DailyQuestsHudButton::OpenDailyQuests = &OpenDailyQuests;
    MapQuestHUDButton::ToggleLevelInfoPanel = &ToggleLevelInfoPanel;
    Journal::RequestCompleteChapter = &RequestCompleteChapter;
}

}  // namespace tolvan
