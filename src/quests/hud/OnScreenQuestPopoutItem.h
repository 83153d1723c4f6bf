#pragma once

// One objective row of a quest popout: its icon, its progress as done and target amount, a
// checkmark once done, and a quick-help button that leads to where it is done.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "quests/hud/QuestSnapshot.h"
#include "ui/kernel/BaseUiElement.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/hud/OnScreenQuests.h"

namespace tolvan {

class OnScreenQuestPopoutItem : public BaseUiElement {
public:
    static constexpr const char* UiElementPrefix = OnScreenQuests::QuickHelpIdentifierPrefix;

    static void RegisterType();

    engine::Handle<TolvanButton> quickHelpButton;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::GameObject> checkmark;
    engine::Handle<TolvanText> amountMissing;
    engine::Handle<TolvanText> amountComplete;
    engine::Handle<engine::Animator> onCompleteAnimator;
    engine::Handle<engine::GameObject> quickHelpIcon;

    std::shared_ptr<const QuestDesc> questDesc;
    SubTaskProgress subTask;
    int subTaskIndex = 0;
    int32_t questDescId = 0;

    void Setup(std::shared_ptr<const QuestDesc> desc, const SubTaskProgress& progress, int index);
    void SetupQuickHelp();
    void UpdateVisuals();
    void PlayCompleteAnimation();
    void SetIcon(const engine::SpriteRef& sprite);
    std::string UiIdentifier() const;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnQuickHelpTapped();
    std::string registeredIdentifier;
};

}  // namespace tolvan
