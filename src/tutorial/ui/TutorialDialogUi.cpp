/*
 * Keeps one reusable speech box per screen position and runs each through set-up, display and
 * closing. Get picks the box from the window catalogue, Setup fills it, rearms its closing and
 * brings it to the front, and Close reports to the server and deactivates it. Since a box is
 * deactivated and not destroyed, its fields last until the next Setup overwrites them.
 */
#include "tutorial/ui/TutorialDialogUi.h"

#include <string>

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "protocol/TextOnlyQuestConditionRequestModule.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void TutorialDialogUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<TutorialDialogUi>("Tolvan.TutorialDialogUi")
            .Base<BaseUi>()
            .Field("text", &TutorialDialogUi::text)
            .Field("noGraphicTarget", &TutorialDialogUi::noGraphicTarget);
        return true;
    }();
    (void)registered;
}

TutorialDialogUi* TutorialDialogUi::Get(DialogPositions position) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return nullptr;
    UiCatalogue& c = ui->Catalogue();
    switch (position) {
        case DialogPositions::Top: return c.TutorialDialogHelpMessageUiTop.Instance().Get();
        case DialogPositions::Bottom: return c.TutorialDialogHelpMessageUiBottom.Instance().Get();
        case DialogPositions::Right: return c.TutorialDialogHelpMessageUiRight.Instance().Get();
        case DialogPositions::Left: return c.TutorialDialogHelpMessageUiLeft.Instance().Get();
    }
    engine::Debug::Log("TutorialDialogUi: Unsupported dialog position: " +
                       std::to_string(static_cast<int32_t>(position)));
    return nullptr;
}

// Deactivates the boxes without going through Close, so no quest condition is sent.
void TutorialDialogUi::HideAllExisting() {
    for (const DialogPositions position :
         {DialogPositions::Top, DialogPositions::Bottom, DialogPositions::Right, DialogPositions::Left}) {
        if (TutorialDialogUi* dialog = Get(position)) dialog->gameObject()->SetActive(false);
    }
}

void TutorialDialogUi::Setup(int32_t quest, std::string_view messageText, bool blockInput) {
    questDescId = quest;
    if (TolvanText* label = text.Get()) label->SetText(std::string(messageText));
    // Rearms Close; without this a box that was closed once could not be closed by a click again.
    hasCloseBeenTriggered = false;
    blockInputForClose = blockInput;
    if (engine::Graphic* catcher = noGraphicTarget.Get()) catcher->raycastTarget = blockInput;
    gameObject()->SetActive(true);
    transform()->SetAsLastSibling();
}

void TutorialDialogUi::Close() {
    if (hasCloseBeenTriggered) return;
    // Set before sending, so that a second click cannot report the same condition twice.
    hasCloseBeenTriggered = true;
    // A quest id of -1 means the box belongs to no quest and nothing is sent. If sending fails, a
    // warning is logged and the box still goes, with no second try.
    if (questDescId != -1 && !ModuleSender::SendToServer(protocol::TextOnlyQuestConditionRequestModule(questDescId)))
        engine::Debug::LogWarning("TutorialDialogUi: the quest condition could not be sent");
    gameObject()->SetActive(false);
}

void TutorialDialogUi::OnPointerClick(engine::PointerEventData&) {
    if (blockInputForClose) Close();
}

}  // namespace tolvan
