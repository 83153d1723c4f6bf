/*
 * Shows one objective's amounts and offers quick help for it. Setup stores the quest, the progress
 * and the index, then wires the help button and redraws the amounts, and it may run again on the
 * same row with newer progress. PlayCompleteAnimation later overrides what UpdateVisuals drew,
 * without changing the stored progress.
 */
#include "quests/hud/OnScreenQuestPopoutItem.h"

#include <algorithm>
#include <string>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/anim/AnimHashes.h"
#include "engine/math/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/records/QuestDesc.h"
#include "services/analytics/Tracking.h"
#include "tutorial/TutorialManager.h"

namespace tolvan {

void OnScreenQuestPopoutItem::RegisterType() {
    static const bool registered = [] {
        BaseUiElement::RegisterType();
        TolvanButton::RegisterType();
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<OnScreenQuestPopoutItem>("Tolvan.OnScreenQuestPopoutItem")
            .Base<BaseUiElement>()
            .Field("quickHelpButton", &OnScreenQuestPopoutItem::quickHelpButton)
            .Field("image", &OnScreenQuestPopoutItem::image)
            .Field("checkmark", &OnScreenQuestPopoutItem::checkmark)
            .Field("amountMissing", &OnScreenQuestPopoutItem::amountMissing)
            .Field("amountComplete", &OnScreenQuestPopoutItem::amountComplete)
            .Field("onCompleteAnimator", &OnScreenQuestPopoutItem::onCompleteAnimator)
            .Field("quickHelpIcon", &OnScreenQuestPopoutItem::quickHelpIcon);
        return true;
    }();
    (void)registered;
}

std::string OnScreenQuestPopoutItem::UiIdentifier() const {
    // Quest 12 with subtask 0 gives the prefix followed by "12.0".
    return UiElementPrefix + std::to_string(questDescId) + "." + std::to_string(subTaskIndex);
}

void OnScreenQuestPopoutItem::OnSubscribe() {
    // The registered text is kept because a later Setup can change what UiIdentifier returns, and
    // unregistering has to use the same text as registering.
    registeredIdentifier = UiIdentifier();
    Game::TutorialManager().UiRegistry.RegisterIdentifier(registeredIdentifier, *gameObject());
}

void OnScreenQuestPopoutItem::OnUnsubscribe() {
    if (!registeredIdentifier.empty())
        Game::TutorialManager().UiRegistry.UnregisterIdentifier(registeredIdentifier, *gameObject(), true);
    registeredIdentifier.clear();
}

void OnScreenQuestPopoutItem::Setup(std::shared_ptr<const QuestDesc> desc, const SubTaskProgress& progress, int index) {
    questDesc = std::move(desc);
    subTask = progress;
    subTaskIndex = index;
    // Without a quest the id falls back to 0, so UiIdentifier still yields a string.
    questDescId = questDesc != nullptr ? questDesc->id : 0;
    // Both calls read the fields assigned above, so they have to come last.
    SetupQuickHelp();
    UpdateVisuals();
}

void OnScreenQuestPopoutItem::SetupQuickHelp() {
    const Condition* condition = questDesc != nullptr ? questDesc->ConditionAt(subTaskIndex) : nullptr;
    const bool supported = condition != nullptr && condition->SupportsQuickHelp();
    if (engine::GameObject* icon = quickHelpIcon.Get()) icon->SetActive(supported);
    TolvanButton* button = quickHelpButton.Get();
    if (button == nullptr) return;
    // Setup runs on each refresh; without clearing first, handlers would pile up and one tap would
    // start the help several times.
    button->RemoveAllListeners();
    // A completed objective keeps its help icon if the condition supports help, but a tap does
    // nothing.
    if (supported && !subTask.completed)
        button->AddListener(Delegate<>(this, &OnScreenQuestPopoutItem::OnQuickHelpTapped));
}

void OnScreenQuestPopoutItem::OnQuickHelpTapped() {
    // Posted before the checks, so a tap is announced even when there is no quest or condition to
    // help with.
    Game::EventBus().Post<TolvanEvent::UiElementInteracted>(UiIdentifier());
    if (questDesc == nullptr) return;
    Tracking::TrackQuestSubTaskHelpButton(*questDesc, subTaskIndex);
    if (const Condition* condition = questDesc->ConditionAt(subTaskIndex)) condition->ExecuteQuickHelp();
}

void OnScreenQuestPopoutItem::UpdateVisuals() {
    const int32_t target = subTask.target;
    // Progress is held between 0 and the target: 7 of 5 shows "5/5" and -2 of 5 shows "0/5". The
    // inner max keeps the upper bound from falling below the lower one, which std::clamp requires.
    const int32_t shown = std::clamp(subTask.progress, 0, std::max(0, target));
    const std::string amount = std::to_string(shown) + "/" + std::to_string(target);
    if (TolvanText* missing = amountMissing.Get()) {
        missing->SetText(amount);
        missing->gameObject()->SetActive(!subTask.completed);
    }
    if (TolvanText* complete = amountComplete.Get()) {
        complete->SetText(amount);
        complete->gameObject()->SetActive(subTask.completed);
    }
    // The mark is only ever switched on here; the popout sets its first state when it creates the
    // row.
    if (subTask.completed) {
        if (engine::GameObject* mark = checkmark.Get()) mark->SetActive(true);
    }
}

void OnScreenQuestPopoutItem::PlayCompleteAnimation() {
    // A finished quest needs no help, so taps on the row stop working before the animation starts.
    if (TolvanButton* button = quickHelpButton.Get()) button->RemoveAllListeners();
    if (TolvanText* missing = amountMissing.Get()) missing->gameObject()->SetActive(false);
    if (engine::GameObject* mark = checkmark.Get()) {
        mark->SetActive(true);
        // The animation grows it.
        mark->transform()->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    }
    if (TolvanText* complete = amountComplete.Get()) {
        complete->gameObject()->SetActive(true);
        // The target is written on both sides because the last snapshot may predate the final
        // step: a row last seen at 4 of 5 now reads "5/5".
        complete->SetText(std::to_string(subTask.target) + "/" + std::to_string(subTask.target));
    }
    // Triggered last, once the checkmark is active and scaled to zero and the amounts are in
    // place.
    if (engine::Animator* animator = onCompleteAnimator.Get()) animator->SetTrigger(AnimHashes::Appear);
}

void OnScreenQuestPopoutItem::SetIcon(const engine::SpriteRef& sprite) {
    if (engine::Image* icon = image.Get()) icon->SetSprite(sprite);
}

}  // namespace tolvan
