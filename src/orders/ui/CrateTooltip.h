#pragma once

// The panel over a tapped crate: the goods with held and asked amounts, what the crate pays,
// the fill button and, on the own pier, the button that asks friends for help. It opens
// upwards where there is room above the crate, else downwards.

#include <functional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/kernel/BaseUi.h"
#include "world/desc/DescAmount.h"

namespace tolvan::engine {
class RectTransform;
}

namespace tolvan {

class IconTextUi;
class TolvanButton;

class CrateTooltip : public BaseUi {
public:
    static constexpr const char* FillIdentifier = "Cargoboard.Tooltip.Fill";

    engine::Handle<engine::RectTransform> rectTransform;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::Animator> animator;
    engine::Handle<IconTextUi> itemIcon;
    // An IconTextUi row of one reward.
    engine::Template rewardPrefab;
    engine::Handle<engine::Transform> rewardsContainer;
    engine::Handle<TolvanButton> askForHelpButton;
    engine::Handle<TolvanButton> fillButton;
    engine::Handle<engine::GameObject> upperTip;
    engine::Handle<engine::GameObject> lowerTip;

    engine::Handle<engine::RectTransform> parentRect;
    bool isOpen = false;

    // Registers "Tolvan.CrateTooltip" (once).
    static void RegisterType();

    void Setup(const engine::Vector3& position, const DescAmount& descAmount, std::function<void()> onFillButtonAction);
    void Setup(const engine::Vector3& position, const DescAmount& descAmount, const std::vector<DescAmount>& rewards,
               std::function<void()> onFillButtonAction, std::function<void()> onHelpButtonAction,
               bool askForHelpAllowed, bool enableAskForHelp);
    void SetupOpeningDirection();
    void Close();

    void Awake() override;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
};

}  // namespace tolvan
