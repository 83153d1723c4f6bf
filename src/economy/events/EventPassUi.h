#pragma once

// The event pass of one running event with event experience: title, description, time left,
// the tier and the experience within it, the buy-pass button while the pass is not bought,
// and the horizontal list of level rows with their free and pass rewards. Tapping a reward
// shows it large.

#include <cstdint>
#include <memory>
#include <string>

#include "economy/events/EventRewardPreview.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/Math.h"
#include "engine/math/Transform.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "world/desc/DescAmount.h"

namespace tolvan {

class EventPassItemUi;
class EventPassPurchaseUi;
class PanelRotation;
class RenderToTextureUi;
class RunningEvent;

class EventPassUi : public BaseWindow {
public:
    static constexpr const char* UiElementIdentifierHelpButton = "EventPassMenu.HelpButton";
    static constexpr int32_t HelpTutorialDescId = 370005;

    bool hideBonusTiersUntilReached = false;
    engine::Handle<TolvanButton> closeButton;
    engine::Handle<TolvanButton> helpButton;
    engine::Handle<TolvanButton> buyPassButton;
    engine::Handle<engine::Image> backgroundBacker;
    engine::Handle<engine::Image> backgroundColor;
    engine::Handle<engine::Image> backgroundGradient;
    engine::Handle<engine::Image> iconNormal;
    engine::Handle<engine::Image> iconPremium;
    engine::Handle<TolvanText> levelNormalText;
    engine::Handle<TolvanText> levelPremiumText;
    engine::Handle<TolvanText> xpText;
    engine::Handle<TolvanText> titleText;
    engine::Handle<TolvanText> subtitleText;
    engine::Handle<TolvanText> descriptionText;
    engine::Handle<TolvanText> itemName;
    engine::Handle<TolvanText> itemText;
    engine::Handle<TolvanText> itemSubText;
    engine::Handle<engine::Slider> xpProgress;
    engine::Handle<engine::Image> itemImage;
    engine::Handle<engine::Transform> rewardsList;
    engine::Template rewardItemTemplate;
    engine::Template bonusRewardItemTemplate;
    engine::Template itemLevelProtoype;
    engine::Handle<engine::ScrollRect> rewardsScrollRect;
    engine::Handle<PanelRotation> rotator;
    engine::Template characterTemplate;
    std::shared_ptr<engine::RuntimeAnimatorController> characterAnimatorController;
    engine::Handle<RenderToTextureUi> renderToTextureUi;

    engine::Handle<EventPassItemUi> selectedItem;
    std::shared_ptr<RunningEvent> runningEvent;
    engine::Handle<EventPassPurchaseUi> eventPassPurchaseUi;
    int64_t lastTimeLeftSeconds = -1;
    bool lastIsPremium = false;
    // The preview character and its part swapper, replaced on every set-up.
    EventRewardPreview preview;

    // Registers "Tolvan.EventPassUi" (once).
    static void RegisterType();

    void SetEvent(std::shared_ptr<RunningEvent> event) { runningEvent = std::move(event); }
    void Open() override;
    void Close() override;
    // Refreshes the window for its event.
    void Setup();
    void ResetSelectedItem();
    void OnSelectReward(EventPassItemUi& itemUi);
    void OpenPurchaseWindow();
    // The reward's name as the pass and claim windows show it: "amount × name" above one.
    static std::string RewardName(const DescAmount& reward);

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void Update() override;

private:
    engine::Routine FillList();
    void RefreshTimeLeft();
    void OnEndEvent(const std::shared_ptr<RunningEvent>& ended);
    void OnEventsUpdated();

    engine::RoutineHandle listFill;
};

}  // namespace tolvan
