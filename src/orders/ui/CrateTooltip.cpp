/*
 * Fills, places and hides one reusable panel that is shown for one crate after another. The short
 * Setup resets what the previous crate left behind and binds the fill action; the long Setup calls
 * it first and then adds the help button and the rewards. Placement takes two steps: the panel is
 * put at the crate with zero alpha, and a frame later SetupOpeningDirection picks the side and
 * makes it visible. Close deactivates the object, and the next Setup activates it again.
 */
#include "orders/ui/CrateTooltip.h"

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/loca/Loca.h"
#include "core/util/ExtensionMethods.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "social/Friendlist.h"
#include "tutorial/TutorialManager.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/kernel/UiManager.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "ui/widgets/IconTextUi.h"
#include "world/assets/TemplateAsset.h"
#include "world/design/DesignDB.h"

namespace tolvan {

namespace {
// Finds the label among the button's children; a missing button or label is skipped.
void Caption(TolvanButton* button, const char* key) {
    if (button == nullptr) return;
    if (auto* label = button->gameObject()->GetComponentInChildren<TolvanText>()) label->SetLocalizedText(key);
}
}  // namespace

void CrateTooltip::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        IconTextUi::RegisterType();
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<CrateTooltip>("Tolvan.CrateTooltip")
            .Base<BaseUi>()
            .Field("rectTransform", &CrateTooltip::rectTransform)
            .Field("canvasGroup", &CrateTooltip::canvasGroup)
            .Field("animator", &CrateTooltip::animator)
            .Field("itemIcon", &CrateTooltip::itemIcon)
            .FieldWith("rewardPrefab",
                       [](CrateTooltip& target, const nlohmann::json& json, engine::ReadContext& context) {
                           TemplateAsset::ReadField(target.rewardPrefab, json, context);
                       })
            .Field("rewardsContainer", &CrateTooltip::rewardsContainer)
            .Field("askForHelpButton", &CrateTooltip::askForHelpButton)
            .Field("fillButton", &CrateTooltip::fillButton)
            .Field("upperTip", &CrateTooltip::upperTip)
            .Field("lowerTip", &CrateTooltip::lowerTip);
        return true;
    }();
    (void)registered;
}

void CrateTooltip::Awake() {
    Caption(fillButton.Get(), "cargoboard.button.fill");
    Caption(askForHelpButton.Get(), "cargoboard.button.askforhelp");
}

// The tutorial knows the fill button by FillIdentifier, the same string that a tap posts as
// UiElementInteracted, so the two uses have to stay equal.
void CrateTooltip::OnSubscribe() {
    if (TolvanButton* fill = fillButton.Get())
        Game::TutorialManager().UiRegistry.RegisterIdentifier(FillIdentifier, *fill->gameObject());
}

void CrateTooltip::OnUnsubscribe() {
    if (TolvanButton* fill = fillButton.Get())
        Game::TutorialManager().UiRegistry.UnregisterIdentifier(FillIdentifier, *fill->gameObject(), true);
}

void CrateTooltip::Setup(const engine::Vector3& position, const DescAmount& descAmount,
                         std::function<void()> onFillButtonAction) {
    // Close leaves the object inactive, and so does a window that creates the panel ahead of its
    // first use.
    gameObject()->SetActive(true);
    engine::Transform* parent = transform()->parent();
    // Kept for SetupOpeningDirection, which runs after this call has returned. Under a parent
    // without a RectTransform the handle is empty and the panel keeps its last pivot and tips.
    parentRect = engine::Handle<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(parent));
    isOpen = true;
    if (engine::RectTransform* rect = rectTransform.Get()) {
        rect->SetAnchoredPosition({0.0f, 0.0f});
        rect->SetPosition(position);
    }
    if (engine::Animator* controller = animator.Get()) {
        // Close sets its trigger and deactivates the object right away, so the trigger may still
        // be pending; left set, it could close the panel again just after opening.
        controller->ResetTrigger("Close");
        controller->SetTrigger("Open");
    }
    if (IconTextUi* item = itemIcon.Get()) {
        item->SetIcon(DescAmount::GetDescIcon(descAmount));
        item->SetText(std::to_string(Game::GetOwnedAmount(descAmount.descId)) + "/" + std::to_string(descAmount.amount));
        item->SetTextColorIfAffordable(descAmount);
        DesignDB* design = GetDesignDb();
        if (design != nullptr) item->SetupTooltip(design->GetById<ObjDesc>(descAmount.descId).get());
    }
    // Hidden by default; only the long Setup shows it again, which is why that one must call this
    // one first.
    if (TolvanButton* ask = askForHelpButton.Get()) ask->gameObject()->SetActive(false);
    // Removes the reward rows of the previous crate before the long Setup adds new ones.
    ExtensionMethods::DestroyChildren(rewardsContainer.Get());
    if (TolvanButton* fill = fillButton.Get()) {
        // Otherwise a tap would also run the fill action of each crate shown earlier.
        fill->RemoveAllListeners();
        fill->AddListener([action = std::move(onFillButtonAction)] {
            // Posted before the action and even when the action is empty, so listeners learn of
            // the tap before the fill changes anything.
            Game::EventBus().Post<TolvanEvent::UiElementInteracted>(std::string(FillIdentifier));
            if (action) action();
        });
    }
    // Placed invisibly first: its size is known only once its layout has run.
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0.0f);
    // Waits one frame for the layout; without a UI manager the direction is worked out at once, so
    // the panel does not stay at zero alpha.
    if (UiManager* ui = Game::UI().Get()) {
        const engine::Handle<CrateTooltip> self(this);
        ui->AddFrameDelayedAction(
            [self] {
                if (CrateTooltip* panel = self.Get()) panel->SetupOpeningDirection();
            },
            1, true);
    } else {
        SetupOpeningDirection();
    }
}

void CrateTooltip::Setup(const engine::Vector3& position, const DescAmount& descAmount,
                         const std::vector<DescAmount>& rewards, std::function<void()> onFillButtonAction,
                         std::function<void()> onHelpButtonAction, bool askForHelpAllowed, bool enableAskForHelp) {
    // Has to come first, as it hides the help button and clears the rewards that the code below
    // sets.
    Setup(position, descAmount, std::move(onFillButtonAction));
    if (TolvanButton* ask = askForHelpButton.Get()) {
        const bool hasFriends = !Game::Friendlist().Friends().empty();
        // The button needs both the caller's wish and at least one friend to ask.
        ask->gameObject()->SetActive(enableAskForHelp && hasFriends);
        if (enableAskForHelp) {
            ask->RemoveAllListeners();
            auto* rect = dynamic_cast<engine::RectTransform*>(ask->transform());
            if (askForHelpAllowed) {
                ask->SetInteractable(true);
                // An earlier crate may have left the button disabled with its tooltip, so this
                // branch undoes both.
                TooltipHelper::RemoveTooltip(rect);
                ask->AddListener([action = std::move(onHelpButtonAction)] {
                    if (action) action();
                });
            } else {
                // The button stays visible but disabled, with a tooltip in place of a listener.
                ask->SetInteractable(false);
                if (TooltipUi::CanCreate())
                    TooltipHelper::SetupAsSimpleTooltip(TooltipUi::GetInstance(), rect, "cargoboard.tooltip.tip.title",
                                                        "cargoboard.tooltip.tip.message");
            }
        }
    }
    for (const DescAmount& reward : rewards) {
        // Neither condition changes from one reward to the next, so the loop ends instead of
        // skipping.
        if (rewardPrefab.empty() || !rewardsContainer) break;
        engine::GameObject* made = rewardPrefab.Instantiate(rewardsContainer.Get());
        if (auto* row = made != nullptr ? made->GetComponent<IconTextUi>() : nullptr) row->SetIconAndText(reward, true);
    }
}

void CrateTooltip::SetupOpeningDirection() {
    // Comes before the early return, so the panel becomes visible even when no direction can be
    // chosen.
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1.0f);
    engine::RectTransform* rect = rectTransform.Get();
    engine::RectTransform* parent = parentRect.Get();
    if (rect == nullptr || parent == nullptr) return;
    // Compares the panel's top edge with the parent's height. With a height of 300 in a parent of
    // 900, a y of 400 gives 700 and opens upwards, while a y of 700 gives 1000 and opens
    // downwards; an exact fit also opens downwards.
    const bool upwards = rect->rect().height + rect->anchoredPosition().y < parent->rect().height;
    // A pivot of 0 puts the bottom edge at the crate and lets the panel extend up, 1 puts the top
    // edge there and lets it extend down.
    rect->SetPivot({0.5f, upwards ? 0.0f : 1.0f});
    if (engine::GameObject* tip = lowerTip.Get()) tip->SetActive(upwards);
    if (engine::GameObject* tip = upperTip.Get()) tip->SetActive(!upwards);
}

void CrateTooltip::Close() {
    // Callers close without asking whether the panel is open; the check keeps them from setting a
    // Close trigger on a hidden panel.
    if (!isOpen) return;
    isOpen = false;
    if (engine::Animator* controller = animator.Get()) controller->SetTrigger("Close");
    // The shipped panel has no closing clip that would hide it at its end.
    gameObject()->SetActive(false);
}

}  // namespace tolvan
