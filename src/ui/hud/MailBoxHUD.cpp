/*
 * Shows the mailbox button when there is mail and marks unread mail on its badge. The end of the
 * tutorial, a mail update and the scene-sync flag all lead to UpdateVisibility, which works out
 * both afresh from the current state and so may run in any order or repeatedly. A tap goes to the
 * PopupOpener hook.
 */
#include "ui/hud/MailBoxHUD.h"

#include <algorithm>

#include "core/Flag.h"
#include "core/Game.h"
#include "core/OptionalHook.h"
#include "core/events/EventBus.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "social/MailBox.h"
#include "tutorial/TutorialHacks.h"
#include "ui/widgets/NotificationBadge.h"
#include "world/views/SceneView.h"

namespace tolvan {

void MailBoxHUD::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        NotificationBadge::RegisterType();
        engine::TypeRegistry::Register<MailBoxHUD>("Tolvan.MailBoxHUD")
            .Base<BaseUi>()
            .Field("mailButton", &MailBoxHUD::mailButton)
            .Field("newMailNotification", &MailBoxHUD::newMailNotification);
        return true;
    }();
    (void)registered;
}

// Subscribed for the button's whole life: the hidden button must hear the mail that shows it.
// Hidden until the scene's sync says where it stands.
void MailBoxHUD::Awake() {
    if (TolvanButton* button = mailButton.Get()) button->AddListener(Delegate<>(this, &MailBoxHUD::OnMailButton));
    // Hidden before the handlers are added, so that this line cannot undo an update they bring.
    gameObject()->SetActive(false);
    Game::EventBus().Listen<TolvanEvent::TutorialCompleted>(this, &MailBoxHUD::UpdateVisibility);
    Game::EventBus().Listen<TolvanEvent::OnNewMailUpdated>(this, &MailBoxHUD::UpdateVisibility);
    Game::IsSceneSyncCompleted().AddHandler(Delegate<>(this, &MailBoxHUD::UpdateVisibility));
}

void MailBoxHUD::OnDestroy() {
    Game::IsSceneSyncCompleted().RemoveHandler(Delegate<>(this, &MailBoxHUD::UpdateVisibility));
    // Drops both event listeners in one call; the flag's handler is not on the bus and needs its
    // own removal.
    Game::EventBus().UnsubscribeTarget(this);
    if (TolvanButton* button = mailButton.Get()) button->RemoveListener(Delegate<>(this, &MailBoxHUD::OnMailButton));
}

void MailBoxHUD::OnMailButton() { CallHook(PopupOpener, "MailBoxHUD", "the mailbox popup"); }

bool MailBoxHUD::IsVisible() {
    // One mail is enough, read or not, but the tutorial must be completed.
    if (Game::MailBox().Mails.empty() || !TutorialHacks::HasTutorialCompleted()) return false;
    const SceneView* scene = Game::GameLevel().Get();
    // Only a farm that is not the player's own hides the button here; with no scene, or in one
    // that is no farm, it can show.
    const bool friendsFarm = scene != nullptr && scene->IsAnyFarm() && !scene->IsMyScene();
    return !friendsFarm;
}

void MailBoxHUD::UpdateVisibility() {
    const bool visible = IsVisible();
    gameObject()->SetActive(visible);
    const auto& mails = Game::MailBox().Mails;
    const bool unread = std::any_of(mails.begin(), mails.end(), [](const auto& mail) { return !mail.isRead; });
    // A mark, not a count: four unread mails give 1, and a hidden button gives 0.
    SetBadge(visible && unread ? 1 : 0);
}

void MailBoxHUD::SetBadge(int value) {
    if (NotificationBadge* badge = newMailNotification.Get(); badge != nullptr && badge->HasExplicitValue())
        badge->SetValue(value);
}

}  // namespace tolvan
